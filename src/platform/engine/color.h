#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Jorvane {

// Channels run from 0 to 1. Alpha is straight, not multiplied into the others.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  // `Color::Hex(0x8F24CE)`.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  // "RRGGBB" and "RRGGBBAA", without a "#".
  std::string ToHexRgb() const;
  std::string ToHexRgba() const;
  // Red, green, blue and alpha, clamped and rounded to 8 bits.
  std::array<std::uint8_t, 4> ToBytes() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color x, float k) { return x * Color{k, k, k, k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace Jorvane
