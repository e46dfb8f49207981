#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes travel in `std::string`s here.

namespace Jorvane {

struct CipherError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// AES in CBC mode with PKCS#7 padding. Both operations throw `CipherError`; `Decrypt` does so for
// nearly every text that was damaged or made with another key.
struct Aes256Cbc {
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kIvSize = 16;

  std::string Encrypt(std::string_view plain) const;
  std::string Decrypt(std::string_view encrypted) const;

  std::string key;
  std::string iv;
};

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t size);

// In lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);
std::string ToHex(std::string_view bytes);

// The standard alphabet, padded, on one line. Blanks around a text to decode are ignored.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// From the system's cryptographic generator.
std::string SecureRandomBytes(std::size_t count);

}  // namespace Jorvane
