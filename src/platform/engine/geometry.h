#pragma once

#include <algorithm>
#include <cmath>

// Plane geometry. y points up, and angles are degrees, anticlockwise.

namespace Jorvane {

enum class Axis { Horizontal, Vertical };

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](Axis axis) { return axis == Axis::Horizontal ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::Horizontal ? x : y; }
  float Length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
};

// Not clamped, and exact at both ends.
template <typename T>
constexpr T Lerp(T from, T to, float t) {
  return from * (1 - t) + to * t;
}

struct Padding {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Padding All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Padding Symmetric(float sides, float ends) { return {sides, sides, ends, ends}; }

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
  friend constexpr bool operator==(Padding, Padding) = default;
};

// An upright rectangle; `x` and `y` are its bottom left corner.
struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr RectF Between(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return Min() + Size() / 2; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr RectF Inset(Padding by) const {
    return {x + by.left, y + by.bottom, width - by.Total().x, height - by.Total().y};
  }
  // Empty when the two do not overlap.
  constexpr RectF Intersection(RectF other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }

  friend constexpr bool operator==(RectF, RectF) = default;
};

// Takes points of one coordinate system to another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return Direction(point) + origin; }
  // Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }

  // A map that flattens the plane has no inverse; its "inverse" sends every point to (0, 0).
  Affine Inverse() const;
  // The smallest upright rectangle around the mapped one.
  RectF Bounds(RectF rect) const;
};

float Radians(float degrees);

}  // namespace Jorvane
