#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/files/local_file.h"
#include "platform/formats/record.h"

namespace Jorvane {

// All of `JsonObjectLocalFile<T>` that does not depend on `T`.
class JsonLocalFileBase : public PersistentLocalFile {
 public:
  JsonLocalFileBase(std::string relativeFileName, bool base64Enc)
      : PersistentLocalFile(std::move(relativeFileName)), base64Encode_(base64Enc) {}

  // Writes a ready JSON text. A failure is reported, then thrown.
  void SaveText(std::string_view json) const;
  // Never fails.
  void DeleteLocalFile() const;

 protected:
  void LoadText(const std::function<void(std::string_view)>& parse) const;

 private:
  bool base64Encode_;
};

// One record, kept as JSON in the persistent data folder; with `base64Enc`, encrypted.
template <typename T>
class JsonObjectLocalFile : public JsonLocalFileBase {
 public:
  using JsonLocalFileBase::JsonLocalFileBase;

  void Save(const T& obj) const { SaveText(ToJsonText(obj)); }

  // Throws `std::system_error` when there is no file to read. A file that does not decrypt
  // (`CipherError`) or parse (`JsonError`) is set aside before the error is thrown.
  T Load() const {
    T record{};
    LoadText([&](std::string_view json) { PopulateFromJsonText(record, json); });
    return record;
  }
};

}  // namespace Jorvane
