#pragma once

#include <string>

#include "core/services/base_service.h"

namespace Jorvane {

// Tells Firebase who the player is, and checks that the device has what Firebase needs. Every other
// user of Firebase waits for it. A device that lacks something is a fatal error.
class JV_FirebaseDependenciesController : public BaseService<JV_FirebaseDependenciesController> {
 public:
  static Task<std::string> GetFirebaseInstanceID();

 private:
  Task<> InitializeRequirements() override;
  Task<> CheckDependencies();
};

}  // namespace Jorvane
