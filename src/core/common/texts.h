#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Jorvane {

namespace Common {

constexpr const char* BoolToStr(bool b) {
  return b ? "true" : "false";
}

// The items' texts, joined by ", ".
std::string ListToString(const auto& list) {
  return fmt::format("{}", fmt::join(list, ", "));
}
std::string ArrayToString(const auto& array) {
  return ListToString(array);
}

// Without the line ends around it; empty when the app has no such text.
std::string LoadTextFromResources(std::string_view fileName);

}  // namespace Common

void CopyToClipboard(const std::string& text);

namespace PrettyBytes {

inline constexpr std::int64_t OneKb = 1024;
inline constexpr std::int64_t OneMb = OneKb * 1024;
inline constexpr std::int64_t OneGb = OneMb * 1024;
inline constexpr std::int64_t OneTb = OneGb * 1024;

// In the largest unit of which it rounds to more than one, and in the player's culture: "1.5Kb".
std::string ToPrettySize(std::int64_t value, int decimalPlaces = 0);

}  // namespace PrettyBytes
}  // namespace Jorvane
