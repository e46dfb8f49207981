#include "core/files/rijndael_managed_encryption.h"

#include "core/settings/framework_settings.h"
#include "platform/formats/strings.h"

namespace Jorvane::RijndaelManagedEncryption {

std::string EncryptRijndael(std::string_view text, std::string_view salt) {
  if (text.empty()) throw CipherError("An argument is missing: text");
  return ToBase64(NewRijndaelManaged(salt).Encrypt(text));
}

std::string DecryptRijndael(std::string_view cipherText, std::string_view salt) {
  if (cipherText.empty()) throw CipherError("An argument is missing: cipherText");
  const auto encrypted = IsBase64String(cipherText) ? FromBase64(cipherText) : std::nullopt;
  if (!encrypted) throw CipherError("The cipherText input parameter is not base64 encoded");

  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const std::string text = NewRijndaelManaged(salt).Decrypt(*encrypted);
  return text.substr(text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

Aes256Cbc NewRijndaelManaged(std::string_view salt) {
  constexpr int kIterations = 1000;

  if (salt.empty()) throw CipherError("An argument is missing: salt");
  const std::string derived = Pbkdf2HmacSha1(JV_FrameworkSettings::Get().recordPassPhrase, salt,
                                             kIterations, Aes256Cbc::kKeySize + Aes256Cbc::kIvSize);
  return {.key = derived.substr(0, Aes256Cbc::kKeySize), .iv = derived.substr(Aes256Cbc::kKeySize)};
}

bool IsBase64String(std::string_view base64String) {
  constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

  const std::string_view text = Trim(base64String);
  const std::string_view padding =
      text.substr(std::min(text.find_first_not_of(kAlphabet), text.size()));
  return text.size() % 4 == 0 && std::string_view("===").starts_with(padding);
}

}  // namespace Jorvane::RijndaelManagedEncryption
