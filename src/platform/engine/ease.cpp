#include "platform/engine/ease.h"

#include <cmath>
#include <numbers>

namespace Jorvane {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float In(float t, float power) {
  return std::pow(t, power);
}

float Out(float t, float power) {
  return 1 - In(1 - t, power);
}

float InOut(float t, float power) {
  return t < 0.5f ? In(2 * t, power) / 2 : 0.5f + Out(2 * t - 1, power) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return In(t, 2);
    case Ease::OutQuad:
      return Out(t, 2);
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::OutCubic:
      return Out(t, 3);
    case Ease::InQuart:
      return In(t, 4);
    case Ease::OutQuart:
      return Out(t, 4);
    case Ease::OutQuint:
      return Out(t, 5);
    case Ease::InOutQuint:
      return InOut(t, 5);
    case Ease::OutCirc:
      return std::sqrt(Out(t, 2));
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack:
      return 1 + kOvershoot * In(1 - t, 2) - (kOvershoot + 1) * In(1 - t, 3);
    case Ease::Punch:
      return std::sin(6 * kPi * t) * In(1 - t, 2);
    case Ease::Shake:
      return std::sin(2 * kPi * t);
  }
  return t;
}

}  // namespace Jorvane
