#pragma once

#include <system_error>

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

  // A file that cannot be written has reported it, and the part holds for this run: a full disk
  // or a damaged folder must not stop the app from starting or the game from going on.
  void Save(bool syncNow = false, bool silent = true) {
    if (!objectFile) throw std::logic_error("This part of the user data has no file");
    try {
      objectFile->Save();
    } catch (const std::system_error&) {
    }
    if (syncNow) Sync(silent);
  }

  ObjectLocalFile<T>* objectFile = nullptr;
};

}  // namespace Jorvane
