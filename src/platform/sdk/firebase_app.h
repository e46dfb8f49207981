#pragma once

#include <string>

#include "platform/engine/task.h"
#include "platform/formats/enum.h"

namespace Jorvane::sdk {

JV_ENUM(DependencyStatus, (Available), (UnavailableDisabled), (UnavailableUpdateRequired),
        (UnavailableOther));

// What the other Firebase services need of the device.
class FirebaseApp {
 public:
  virtual ~FirebaseApp() = default;

  virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
};

// The token by which Firebase addresses this install.
class FirebaseInstanceId {
 public:
  virtual ~FirebaseInstanceId() = default;

  // Throws `ServiceError`.
  virtual Task<std::string> GetTokenAsync() = 0;
};

}  // namespace Jorvane::sdk
