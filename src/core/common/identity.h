#pragma once

#include <string>
#include <string_view>

namespace Jorvane::Common {

// In lower-case hexadecimal. A character that is not ASCII counts as "?".
std::string GenerateSHA256(std::string_view text);

// A new player's id: the hash of the game, the device, the moment and a random number.
std::string GetUniquePWKID(std::string_view gameSpecificText);

}  // namespace Jorvane::Common
