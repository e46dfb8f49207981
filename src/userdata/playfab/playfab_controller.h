#pragma once

#include "core/services/base_service.h"

namespace Jorvane {

// Logs in to PlayFab at start-up, in the background, and loads the catalog and the balance. Where
// that fails, the next request logs in by itself.
class JV_PlayFabController : public BaseService<JV_PlayFabController> {
 private:
  Task<> InitializeFully() override;
};

}  // namespace Jorvane
