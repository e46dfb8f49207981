/*
 * Resolves a named text to its source, and reads or writes it. The location decides the route:
 * remote config by name, `Resources` through the package's text loader, the rest as files on disk.
 * `Exists` and `ReadAlltext` branch alike and share `PathOnDisk`, so a change to one needs the
 * same in the other. Persistent files add atomic writing and setting aside.
 */
#include "core/files/local_file.h"

#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "platform/engine/package.h"
#include "platform/formats/files.h"
#include "platform/formats/strings.h"

namespace Jorvane {

using enum InternalFileLocation;

std::filesystem::path LocalFile::GetAbsolutePath() const {
  return Common::ConvertRelativePathToAbsolute(internalFileLocation, relativeFileName());
}

std::filesystem::path LocalFile::PathOnDisk() const {
  if (internalFileLocation != StreamingAssets) return GetAbsolutePath();
  // Lower case applies here alone; `GetAbsolutePath` passes on the name as given.
  return Package::StreamingFolder() / ToLower(relativeFileName());
}

bool LocalFile::Exists() const {
  if (internalFileLocation == RemoteConfigValue) return true;
  try {
    // A file that is simply missing gives false here; other file-system errors throw, and count as
    // absence below.
    if (internalFileLocation != Resources) return std::filesystem::is_regular_file(PathOnDisk());
    return Package::LoadTextResource(GetAbsolutePath().string()).has_value();
  } catch (const std::system_error& error) {
    Debug::LogException(error, ExceptionSource::JV);
    return false;
  }
}

std::string LocalFile::ReadAlltext() const {
  if (internalFileLocation == RemoteConfigValue) {
    return RemoteConfig::GetRCValueStr(relativeFileName());
  }
  if (internalFileLocation != Resources) return ReadFile(PathOnDisk());

  const std::string path = GetAbsolutePath().string();
  if (auto text = Package::LoadTextResource(path)) return *std::move(text);
  throw std::runtime_error("The app has no text resource " + path);
}

void PersistentLocalFile::Write(std::string_view bytes) const {
  try {
    WriteFileAtomically(GetAbsolutePath(), bytes);
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
    throw;
  }
}

void PersistentLocalFile::SetAside() const {
  // Logged when a new path comes back, so the kept copy can be found.
  if (const auto path = SetFileAside(GetAbsolutePath())) {
    Debug::LogWarning(fmt::format("{} is kept as {}", relativeFileName(), path->string()));
  }
}

}  // namespace Jorvane
