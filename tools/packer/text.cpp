/*
 * Text helpers for the score and table readers: splitting into words, strict number parsing and
 * replacing marked spans.
 */
#include "packer/text.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/formats/strings.h"

namespace Jorvane::packer {

std::vector<std::vector<std::string>> WordsByLine(std::string_view text) {
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : Split(text, '\n')) {
    std::vector<std::string> words = Split(Trim(line), ' ');
    std::erase(words, "");
    // Only a "#" standing alone as the first word makes a comment; a line starting with "#fff" is
    // kept.
    if (!words.empty() && words.front() != "#") lines.push_back(std::move(words));
  }
  return lines;
}

double Number(std::string_view word) {
  if (const auto number = ParseDouble(word)) return *number;
  throw std::runtime_error(fmt::format("\"{}\" is no number", word));
}

std::string ReplaceSpans(
    std::string_view text, std::string_view open, std::string_view close,
    const std::function<std::optional<std::string>(const std::string&)>& replace) {
  std::string result;
  for (auto start = text.find(open); start != std::string_view::npos; start = text.find(open)) {
    const auto inside = start + open.size();
    const auto end = text.find(close, inside);
    if (end == std::string_view::npos) break;
    if (const auto replacement = replace(std::string(text.substr(inside, end - inside)))) {
      result.append(text.substr(0, start)).append(*replacement);
      text.remove_prefix(end + close.size());
    } else {
      // Only the opening mark is passed over, so a span further inside is still found: in "{ fill:
      // {color} }" the first try sees " fill: {color", the second "color". Replacements are not
      // searched again.
      result.append(text.substr(0, inside));
      text.remove_prefix(inside);
    }
  }
  return result.append(text);
}

}  // namespace Jorvane::packer
