#include "platform/engine/curve.h"

#include <algorithm>

#include "platform/engine/geometry.h"

namespace Jorvane {

void Curve::AddKey(float time, float value) {
  std::erase_if(keys, [&](const Key& key) { return key.time == time; });
  keys.insert(std::ranges::upper_bound(keys, time, {}, &Key::time), {time, value});
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  if (next == keys.end()) return keys.back().value;
  const auto previous = next - 1;

  // A cubic between the two keys, whose slope at each is that of the line through its neighbours.
  const auto slopeAt = [&](auto key) {
    const auto before = key == keys.begin() ? key : key - 1;
    const auto after = key + 1 == keys.end() ? key : key + 1;
    return (after->value - before->value) / (after->time - before->time);
  };
  const float span = next->time - previous->time;
  const float t = (time - previous->time) / span;
  const float rise = next->value - previous->value;
  const float bend = Lerp(slopeAt(previous) * span - rise, rise - slopeAt(next) * span, t);
  return Lerp(previous->value, next->value, t) + t * (1 - t) * bend;
}

}  // namespace Jorvane
