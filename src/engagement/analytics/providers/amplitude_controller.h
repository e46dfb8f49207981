#pragma once

#include <string>

#include "core/services/base_service.h"
#include "engagement/analytics/parameter.h"

namespace Jorvane {

// Starts Amplitude for this player, and keeps the install opted out while there is no consent.
class JV_AmplitudeController : public BaseService<JV_AmplitudeController> {
 public:
  void SetGdprConsent(bool consent);
  void SendEvent(const std::string& eventName, const JV_Parameters& parameters);
  void SendProperty(const std::string& propertyName, const std::string& propertyValue);
  void SendProperty(const std::string& propertyName, int propertyValue);

 private:
  Task<> InitializeRequirements() override;
  void SendProperty(const JV_Parameter& property);
};

}  // namespace Jorvane
