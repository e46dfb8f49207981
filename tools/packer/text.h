#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Jorvane::packer {

// The blank-separated words of each line that is neither empty nor a "#" comment.
std::vector<std::vector<std::string>> WordsByLine(std::string_view text);

// Throws when `word` is no number.
double Number(std::string_view word);

// Replaces each `open`…`close` span by what `replace` makes of its inside. A span for which it
// gives none stays as it is.
std::string ReplaceSpans(
    std::string_view text, std::string_view open, std::string_view close,
    const std::function<std::optional<std::string>(const std::string&)>& replace);

}  // namespace Jorvane::packer
