#pragma once

#include <string>

#include "core/services/base_service.h"
#include "engagement/analytics/parameter.h"
#include "platform/formats/json.h"
#include "platform/sdk/appsflyer.h"

namespace Jorvane {

// Runs AppsFlyer while there is consent: events, the install's origin, invite links, and the store
// pages of cross-promoted apps.
class JV_AppsflyerController : public BaseService<JV_AppsflyerController>,
                               public sdk::IAppsFlyerConversionData,
                               public sdk::IAppsFlyerUserInvite {
 public:
  // Where the install came from, as a JSON object.
  static inline Event<const Json&> OnConversionDataSuccessAction;

  static std::string appsflyerUniqueDeviceId();

  void SetGdprConsent(bool consent);
  void SendEvent(const std::string& eventName, const JV_Parameters& parameters);

  // Never fails: without a link in time the result is empty, and `lastError` tells why.
  Task<std::string> GenerateUserInviteLinkTimeout(int secondsTimeout);
  // Waits for as long as the SDK takes, or until the task is cancelled. Empty after a failure.
  Task<std::string> GenerateUserInviteLink();
  // Records the click, and opens that app's store page.
  void CrossPromoteApp(const std::string& appId);

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
  void onInviteLinkGenerated(const std::string& link) override;
  void onInviteLinkGeneratedFailure(const std::string& error) override;
  void onOpenStoreLinkGenerated(const std::string& link) override;

  std::string lastError;

 private:
  Task<> InitializeRequirements() override;

  bool generatingUserInvite_ = false;
  std::string userInviteLink_;
};

}  // namespace Jorvane
