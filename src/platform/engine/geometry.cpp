/*
 * Builds, inverts and measures the affine maps that carry points between coordinate systems.
 */
#include "platform/engine/geometry.h"

#include <numbers>

namespace Jorvane {

float Radians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The axes must be inverted first: the new origin is the old one sent back through them, so that
  // the old origin maps to (0, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

RectF Affine::Bounds(RectF rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Turned axes may point left or down, hence the absolute values. A 10 by 10 square at 45 degrees
  // reaches 7.07 + 7.07 = 14.14 each way.
  const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  const Vec2 center = (*this)(rect.Center());
  return RectF::Between(center - reach / 2, center + reach / 2);
}

}  // namespace Jorvane
