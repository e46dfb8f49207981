/*
 * Hashes text as ASCII with SHA-256, and makes player ids by joining the caller's text, the
 * device's identifier, the time elapsed since a fixed date and a random number, then hashing the
 * result.
 */
#include "core/common/identity.h"

#include <limits>

#include "core/common/crypto_random.h"
#include "core/log/engine_console.h"
#include "platform/engine/game_time.h"
#include "platform/formats/cipher.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::Common {
namespace {

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const unsigned char byte : utf8) {
    // Bytes of the form 10xxxxxx follow a lead byte that has already given its "?", so the two
    // bytes of "é" yield one.
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
  }
  return ascii;
}

}  // namespace

std::string GenerateSHA256(std::string_view text) {
  Debug::LogInfo("Generating SHA256 hash");
  return Sha256Hex(ToAscii(text));
}

std::string GetUniquePWKID(std::string_view gameSpecificText) {
  constexpr DateTime kEpoch = DateTime::Of(1970, 6, 2, 4, 14, 54);
  const std::string text =
      fmt::format("{}-{}-{}-{}", gameSpecificText, sdk::Get<sdk::Device>().Facts().uniqueIdentifier,
                  (Time::UtcNow() - kEpoch).count(), RNG.Next(std::numeric_limits<int>::max()));
  Debug::LogInfo("STRING TO SHA: " + text);
  return GenerateSHA256(text);
}

}  // namespace Jorvane::Common
