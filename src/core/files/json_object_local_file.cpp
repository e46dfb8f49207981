/*
 * Saves and loads a JSON text, passing it through encryption when the flag is set; parsing is left
 * to a callback, so this code needs no record type.
 */
#include "core/files/json_object_local_file.h"

#include "core/files/rijndael_managed_encryption.h"
#include "core/log/debug.h"
#include "core/settings/framework_settings.h"

namespace Jorvane {

using RijndaelManagedEncryption::DecryptRijndael;
using RijndaelManagedEncryption::EncryptRijndael;

void JsonLocalFileBase::SaveText(std::string_view json) const {
  if (!base64Encode_) return Write(json);
  std::string encrypted;
  try {
    // Encrypted in full before the write, so a failure here leaves the old file untouched.
    encrypted = EncryptRijndael(json, JV_FrameworkSettings::Get().recordSalt);
  } catch (const CipherError& error) {
    Debug::LogException(error, ExceptionSource::JV);
    throw;
  }
  Write(encrypted);
}

void JsonLocalFileBase::DeleteLocalFile() const {
  std::error_code ignored;
  if (Exists()) std::filesystem::remove(GetAbsolutePath(), ignored);
}

void JsonLocalFileBase::LoadText(const std::function<void(std::string_view)>& parse) const {
  // Outside the `try`: a file that cannot be read is not set aside, while one that does not
  // decrypt or parse is.
  const std::string text = ReadAlltext();
  // Read first, because a fault in the settings is no fault of the file.
  const std::string salt = base64Encode_ ? JV_FrameworkSettings::Get().recordSalt : "";
  try {
    parse(base64Encode_ ? DecryptRijndael(text, salt) : text);
  } catch (...) {
    SetAside();
    throw;
  }
}

}  // namespace Jorvane
