#include "platform/engine/color.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Jorvane {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const std::size_t digits = text.size() <= 4 ? 1 : 2;
  if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

  std::array<float, 4> channels{0, 0, 0, 1};
  for (std::size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
      return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHexRgb() const {
  return ToHexRgba().substr(0, 6);
}

std::string Color::ToHexRgba() const {
  return fmt::format("{:02X}", fmt::join(ToBytes(), ""));
}

std::array<std::uint8_t, 4> Color::ToBytes() const {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

}  // namespace Jorvane
