#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/files/paths.h"

namespace Jorvane {

// A text or file, named relative to one of the places where the app keeps things.
class LocalFile {
 public:
  explicit LocalFile(InternalFileLocation location) : internalFileLocation(location) {}
  virtual ~LocalFile() = default;

  virtual std::string GetRelativeFileName() const = 0;
  std::string relativeFileName() const { return GetRelativeFileName(); }
  std::filesystem::path GetAbsolutePath() const;

  // A file of the app package is looked up in lower case. A remote-config value always exists.
  bool Exists() const;
  // Throws when there is nothing to read.
  std::string ReadAlltext() const;

  InternalFileLocation internalFileLocation;

 private:
  std::filesystem::path PathOnDisk() const;
};

class SimpleLocalFile : public LocalFile {
 public:
  SimpleLocalFile(std::string relativeFileName, InternalFileLocation location)
      : LocalFile(location), fixedRelativeFileName_(std::move(relativeFileName)) {}

  std::string GetRelativeFileName() const override { return fixedRelativeFileName_; }

 private:
  std::string fixedRelativeFileName_;
};

// A file of the persistent data folder that the app writes.
class PersistentLocalFile : public LocalFile {
 public:
  explicit PersistentLocalFile(std::string relativeFileName)
      : LocalFile(InternalFileLocation::PersistentDataPath),
        localRelativeFileName(std::move(relativeFileName)) {}

  std::string GetRelativeFileName() const override { return localRelativeFileName; }

  std::string localRelativeFileName;

 protected:
  // A kill at any moment leaves the old content or the new. A failure is reported, then thrown.
  void Write(std::string_view bytes) const;
  // Moves a file that does not read back out of the way of the next save.
  void SetAside() const;
};

}  // namespace Jorvane
