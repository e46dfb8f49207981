#pragma once

#include <string>

#include "platform/formats/url.h"

namespace Jorvane::sdk {

// A listener is called on the main thread, and must last as long as the app.

// Where the install came from. The data is the text of a JSON object.
class IAppsFlyerConversionData {
 public:
  virtual ~IAppsFlyerConversionData() = default;

  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class IAppsFlyerUserInvite {
 public:
  virtual ~IAppsFlyerUserInvite() = default;

  virtual void onInviteLinkGenerated(const std::string& link) = 0;
  virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
  virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
};

// Attribution and invite links. Nothing is sent until it is initialized and started, nor once it
// has been stopped.
class AppsFlyer {
 public:
  virtual ~AppsFlyer() = default;

  virtual void setIsDebug(bool isDebug) = 0;
  virtual void setCustomerUserId(const std::string& userId) = 0;
  virtual void setAppInviteOneLinkID(const std::string& templateId) = 0;
  virtual void initSDK(const std::string& devKey, const std::string& appId,
                       IAppsFlyerConversionData& listener) = 0;
  virtual void startSDK() = 0;
  virtual void stopSDK(bool stopped) = 0;

  virtual std::string getAppsFlyerId() = 0;
  virtual void sendEvent(const std::string& name, const UrlFields& values) = 0;
  // The answer may never come.
  virtual void generateUserInviteLink(const UrlFields& parameters,
                                      IAppsFlyerUserInvite& listener) = 0;
  virtual void attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                     const UrlFields& parameters,
                                     IAppsFlyerUserInvite& listener) = 0;
  // A line in the SDK's own log, which is silent unless `setIsDebug`.
  virtual void AFLog(const std::string& method, const std::string& text) = 0;
};

}  // namespace Jorvane::sdk
