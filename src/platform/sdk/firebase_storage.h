#pragma once

#include <string>

#include "platform/engine/task.h"

namespace Jorvane::sdk {

// The app's files in the cloud, by a path such as "CrossPromotion/Icon.png".
class FirebaseStorage {
 public:
  virtual ~FirebaseStorage() = default;

  // An address that a web request can fetch. Throws `ServiceError`, also for a missing file.
  virtual Task<std::string> GetDownloadUrl(std::string path) = 0;
};

}  // namespace Jorvane::sdk
