#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/files/local_file.h"
#include "platform/formats/nrbf.h"

namespace Jorvane {

// All of `ObjectLocalFile<T>` that does not depend on `T`.
class ObjectLocalFileBase : public PersistentLocalFile {
 public:
  using PersistentLocalFile::PersistentLocalFile;

 protected:
  void SaveBytes(std::string_view bytes) const;
  bool LoadBytes(const std::function<void(std::string_view)>& deserialize) const;
};

// One record, kept as an MS-NRBF stream in the persistent data folder.
template <typename T>
class ObjectLocalFile : public ObjectLocalFileBase {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.ObjectLocalFile";
  using StoredArgument = T;

  explicit ObjectLocalFile(std::string relativeFileName = "")
      : ObjectLocalFileBase(std::move(relativeFileName)) {}

  // Writes `instance`, which must be set. A failure is reported, then thrown.
  void Save() const {
    if (!instance) throw std::logic_error("There is nothing to save in " + relativeFileName());
    SaveBytes(ToNrbf(*instance));
  }

  // Replaces `instance`, with null if that is what was stored. Gives false, and leaves `instance`
  // alone, when the file is missing or does not read back; such a file is set aside. Throws when an
  // existing file cannot be opened.
  bool Load() {
    return LoadBytes([this](std::string_view bytes) {
      auto loaded = std::make_unique<T>();
      if (!PopulateFromNrbf(*loaded, bytes)) loaded.reset();
      instance = std::move(loaded);
    });
  }

  std::unique_ptr<T> instance;

 private:
  // In the stream the record refers to its file, and the file back to the record.
  T* StoredInstance() const { return instance.get(); }
  JV_RECORD(ObjectLocalFile, (StoredInstance, "instance"), (localRelativeFileName),
            (internalFileLocation, "internalFileLocation", "LocalFile+internalFileLocation"));
};

}  // namespace Jorvane
