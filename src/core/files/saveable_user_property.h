#pragma once

#include "core/files/object_local_file.h"

namespace Jorvane {

// Something of which the back end keeps a copy.
class ISyncable {
 public:
  virtual ~ISyncable() = default;

  virtual bool IsSynced() const = 0;
  // `silent` keeps the loading prompt away.
  virtual void Sync(bool silent) = 0;
};

// One part of the player's data, in a file of its own.
template <typename T>
class SaveableUserProperty : public ISyncable {
 public:
  // Called once the part has been read or created, and linked to its file.
  virtual void OnLoad() = 0;

  void Save(bool syncNow = false, bool silent = true) {
    if (!objectFile) throw std::logic_error("This part of the user data has no file");
    objectFile->Save();
    if (syncNow) Sync(silent);
  }

  ObjectLocalFile<T>* objectFile = nullptr;
};

}  // namespace Jorvane
