/*
 * Holds the clocks that `BeginFrame` moves on, so code that runs between two calls reads one
 * steady time. The wall clock is apart from this: it asks the host at each call.
 */
#include "platform/engine/game_time.h"

#include <algorithm>

#include "platform/engine/host.h"

namespace Jorvane::Time {
namespace {

// After a hitch or a pause the game goes on from where it was, instead of jumping ahead.
constexpr double kLongestGameStep = 1.0 / 3;

double scaled = 0;
double unscaled = 0;
double delta = 0;
double unscaledDelta = 0;
float timeScale = 1;
long frameCount = 0;
int targetFrameRate = 30;

}  // namespace

double Scaled() {
  return scaled;
}
float Delta() {
  return static_cast<float>(delta);
}
float Scale() {
  return timeScale;
}
// A negative scale becomes 0, which stops game time. A new scale counts from the next
// `BeginFrame`.
void SetScale(float scale) {
  timeScale = std::max(scale, 0.f);
}
double Unscaled() {
  return unscaled;
}
float UnscaledDelta() {
  return static_cast<float>(unscaledDelta);
}
long FrameCount() {
  return frameCount;
}
int TargetFrameRate() {
  return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond;
}

DateTime UtcNow() {
  return {CurrentHost().clock.UtcNow().ticks, DateTimeKind::Utc};
}

DateTime Now() {
  return ToLocal(UtcNow());
}

DateTime ToLocal(DateTime utc) {
  return {utc.ticks + CurrentHost().clock.UtcOffset(utc), DateTimeKind::Local};
}

void BeginFrame(double realSeconds) {
  ++frameCount;
  unscaledDelta = realSeconds;
  // The cap comes before the scale: a 2 s hitch at scale 0.5 moves game time by 1/6 s, and real
  // time by the full 2 s.
  delta = std::min(realSeconds, kLongestGameStep) * timeScale;
  unscaled += unscaledDelta;
  scaled += delta;
}

}  // namespace Jorvane::Time
