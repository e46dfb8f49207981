#pragma once

#include <string>
#include <string_view>

namespace Jorvane {

// Each byte that is no part of a valid character becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Jorvane
