/*
 * Saves and loads a record as bytes, leaving the conversion to a callback; a false from
 * `LoadBytes` covers both a missing file and one that fails to convert.
 */
#include "core/files/object_local_file.h"

#include "core/log/debug.h"

namespace Jorvane {

void ObjectLocalFileBase::SaveBytes(std::string_view bytes) const {
  Debug::Log("Saving on: " + GetAbsolutePath().string());
  Write(bytes);
}

bool ObjectLocalFileBase::LoadBytes(
    const std::function<void(std::string_view)>& deserialize) const {
  const std::string path = GetAbsolutePath().string();
  if (!Exists()) {
    Debug::Log("File NOT FOUND: " + path + ". Creating new Instance");
    return false;
  }

  // Read outside the `try`, so an existing file that cannot be opened throws to the caller and
  // stays where it is.
  const std::string bytes = ReadAlltext();
  try {
    deserialize(bytes);
    return true;
  } catch (const std::exception& error) {
    Debug::LogError("Trying to deserialize " + path + " created exception.");
    Debug::LogException(error, ExceptionSource::JV);
    SetAside();
    return false;
  }
}

}  // namespace Jorvane
