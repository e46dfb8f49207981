/*
 * Offers encryption, key derivation, digests, text encodings and random bytes on strings that hold
 * raw bytes, mostly by way of OpenSSL. `In`, `Out` and `Size` translate between strings and the
 * pointers and lengths that OpenSSL takes, and `Check` turns a failure into a `CipherError`.
 * `FromBase64` instead answers malformed text with an empty optional.
 */
#include "platform/formats/cipher.h"

#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// OpenSSL writes in place through this pointer, so the string must have its full size beforehand.
unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

int Size(std::string_view bytes) {
  return static_cast<int>(bytes.size());
}

void Check(bool succeeded, const char* failure) {
  if (!succeeded) throw CipherError(failure);
}

std::string RunCipher(const Aes256Cbc& aes, std::string_view input, bool encrypt) {
  // OpenSSL gets bare pointers and reads 32 bytes of key and 16 of IV, however short the strings
  // are.
  Check(aes.key.size() == Aes256Cbc::kKeySize && aes.iv.size() == Aes256Cbc::kIvSize,
        "The key or the IV has the wrong size");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding can add up to a whole block: 5 bytes encrypt to 16, and 16 bytes to 32.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  Check(context &&
            EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(aes.key), In(aes.iv), encrypt) &&
            EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)),
        "The cipher cannot run");
  // Writes the last block behind the others. When decrypting, its padding is checked here, which
  // is where a wrong key or a truncated input usually shows.
  Check(EVP_CipherFinal(context.get(), Out(output) + body, &tail), "The padding is invalid");
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Aes256Cbc::Encrypt(std::string_view plain) const {
  return RunCipher(*this, plain, /*encrypt=*/true);
}

std::string Aes256Cbc::Decrypt(std::string_view encrypted) const {
  return RunCipher(*this, encrypted, /*encrypt=*/false);
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t size) {
  std::string derived(size, '\0');
  // The length goes with the pointer, so the text need not end in a null.
  Check(PKCS5_PBKDF2_HMAC_SHA1(
            password.data(),  // NOLINT(bugprone-suspicious-stringview-data-usage)
            Size(password), In(salt), Size(salt), iterations, Size(derived), Out(derived)),
        "The key cannot be derived");
  return derived;
}

std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  Check(SHA256(In(bytes), bytes.size(), Out(digest)), "The digest cannot be computed");
  return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
  // Two digits for each byte, so 10 becomes "0a". `In` makes the bytes unsigned, so 255 becomes
  // "ff".
  return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
  // Leaves room for the null that OpenSSL appends: 4 bytes give 4 / 3 * 4 + 5 = 9, for 8
  // characters and the null. The resize then cuts the text to the characters alone.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Size(bytes)));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  text = Trim(text);
  // Where there is nothing but padding, `npos` + 1 wraps around to 0 digits.
  const std::size_t digits = text.find_last_not_of('=') + 1;
  const std::size_t padding = text.size() - digits;
  if (text.size() % 4 != 0 || padding > 2 || text.find('=') < digits) return std::nullopt;

  // OpenSSL decodes the padding too, as zeros.
  std::string bytes(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(bytes), In(text), Size(text)) != Size(bytes)) return std::nullopt;
  // "TQ==" decodes to 3 bytes, and without its 2 for padding 1 is left.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // Compared with 1 because `RAND_bytes` can also report failure as -1, which would pass for true.
  Check(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The system has no randomness to give");
  return bytes;
}

}  // namespace Jorvane
