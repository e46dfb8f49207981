/*
 * Declares the embedded AppsFlyer service and the few values it holds between calls. The setters
 * only store what later calls read, so the user id has to be set before `startSDK` to be part of
 * the launch report. Two flags and the listener pointer decide whether calls are reported at all.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/local/backend.h"
#include "platform/sdk/appsflyer.h"

namespace Jorvane::local {

// Attributes every install as organic, unless "attribution.json" has members to lay over that.
// Invite links point at an address that is reserved for examples.
class LocalAppsFlyer final : public sdk::AppsFlyer, public Tracked {
 public:
  explicit LocalAppsFlyer(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  void setIsDebug(bool isDebug) override { isDebug_ = isDebug; }
  void setCustomerUserId(const std::string& userId) override { userId_ = userId; }
  void setAppInviteOneLinkID(const std::string& templateId) override { templateId_ = templateId; }
  void initSDK(const std::string& devKey, const std::string& appId,
               sdk::IAppsFlyerConversionData& listener) override;
  void startSDK() override;
  // `stopSDK(false)` lets events through again, but unlike `startSDK` it never reports the launch.
  void stopSDK(bool stopped) override { started_ = !stopped; }

  std::string getAppsFlyerId() override;
  void sendEvent(const std::string& name, const UrlFields& values) override;
  void generateUserInviteLink(const UrlFields& parameters,
                              sdk::IAppsFlyerUserInvite& listener) override;
  void attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                             const UrlFields& parameters,
                             sdk::IAppsFlyerUserInvite& listener) override;
  void AFLog(const std::string& method, const std::string& text) override;

 private:
  // Saved between launches. A missing file reads as false, which makes the launch the first.
  struct State {
    bool launchedBefore = false;
    JV_RECORD(State, (launchedBefore));
  };

  bool IsRunning() const { return conversionListener_ && started_; }
  Task<> ReportLaunch();
  // Takes the parameters by value because the coroutine outlives the call that starts it.
  Task<> MakeInviteLink(UrlFields parameters, sdk::IAppsFlyerUserInvite* listener);

  std::shared_ptr<Backend> backend_;
  sdk::IAppsFlyerConversionData* conversionListener_ = nullptr;  // null before `initSDK`
  std::string userId_;
  std::string templateId_ = "default";
  bool isDebug_ = false;
  bool started_ = false;
  // Belongs to this run only and is not reset, even when the report fails.
  bool launchReported_ = false;
};

}  // namespace Jorvane::local
