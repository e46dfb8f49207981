#pragma once

#include "core/services/base_service.h"

namespace Jorvane {

// Starts the Facebook SDK in the background. The app sends nothing through it.
class JV_FacebookController : public BaseService<JV_FacebookController> {
 private:
  Task<> InitializeFully() override;
  void OnFBInitComplete() const;
};

}  // namespace Jorvane
