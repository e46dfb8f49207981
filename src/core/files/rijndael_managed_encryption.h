#pragma once

#include <string>
#include <string_view>

#include "platform/formats/cipher.h"

// The cipher of the stored JSON records: AES-256 in CBC mode, written as Base64. Key and IV come
// from the settings' pass phrase, which ships with the app: this keeps the records from casual
// editing, not from a determined reader.
namespace Jorvane::RijndaelManagedEncryption {

// Both throw `CipherError`, also for an empty text.
std::string EncryptRijndael(std::string_view text, std::string_view salt);
std::string DecryptRijndael(std::string_view cipherText, std::string_view salt);

Aes256Cbc NewRijndaelManaged(std::string_view salt);

// Blanks around the text are allowed.
bool IsBase64String(std::string_view base64String);

}  // namespace Jorvane::RijndaelManagedEncryption
