#pragma once

#include <exception>
#include <string>

#include "core/files/json_object_local_file.h"

namespace Jorvane {

// A record in an encrypted file, for a service that must start whatever state the file is in.
template <typename T>
class KeptRecord {
 public:
  explicit KeptRecord(std::string fileName) : file_(std::move(fileName), /*base64Enc=*/true) {}

  // A file that is missing or unreadable gives way to a new record.
  void Restore(const std::function<void(const std::exception&)>& onUnreadable) {
    try {
      if (file_.Exists()) {
        value = file_.Load();
        return;
      }
    } catch (const std::exception& error) {
      onUnreadable(error);
    }
    value = {};
    Save();
  }

  void Save() const {
    try {
      file_.Save(value);
    } catch (const std::exception&) {
      // The file has reported it, and `value` holds for this run.
    }
  }

  T value;

 private:
  JsonObjectLocalFile<T> file_;
};

}  // namespace Jorvane
