/*
 * Sets up AppsFlyer, sends it events and turns its callback answers into results for the rest of
 * the app. The controller registers itself with the scene's receiver, which the SDK calls and
 * which calls back into the methods at the end. Conversion data is parsed and raised as an event.
 * An invite link instead travels through two fields: the request raises a flag and waits, and the
 * callback stores the outcome and lowers the flag.
 */
#include "engagement/analytics/providers/appsflyer_controller.h"

#include <nlohmann/json.hpp>

#include "core/common/timeout.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "engagement/analytics/providers/appsflyer_callback_receiver.h"
#include "engagement/consent/consent_controller.h"
#include "platform/formats/strings.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

sdk::AppsFlyer& AppsFlyer() {
  return sdk::Get<sdk::AppsFlyer>();
}

JV_AppsflyerCallbackReceiver& Receiver() {
  return JV_AppsflyerCallbackReceiver::instance();
}

const std::string& PlayerId() {
  return *UserData::preferences().PWKID;
}

}  // namespace

Task<> JV_AppsflyerController::InitializeRequirements() {
  const JV_GameSettings& settings = JV_GameSettings::Get();
  AppsFlyer().setIsDebug(Debug::isDebugBuild);
  AppsFlyer().setCustomerUserId(PlayerId());
  // The template id is optional, and a blank one is not handed to the SDK.
  if (!IsBlank(settings.appsflyerOneLinkTemplateID)) {
    AppsFlyer().setAppInviteOneLinkID(settings.appsflyerOneLinkTemplateID);
  }
  // Both listeners are set before initSDK gets the receiver, because the receiver drops answers
  // for which it has no listener.
  Receiver().SetConversionDataCallbackListener(*this);
  Receiver().SetUserInviteCallbackListener(*this);
  AppsFlyer().initSDK(settings.appsflyerDevKey, settings.appsFlyerId, Receiver());
  // Comes after initSDK, since this is what starts the SDK or stops it. The initialization itself
  // never calls startSDK without consent.
  SetGdprConsent(JV_ConsentController::instance().HaveConsent());
  co_return;
}

std::string JV_AppsflyerController::appsflyerUniqueDeviceId() {
  return AppsFlyer().getAppsFlyerId();
}

void JV_AppsflyerController::SetGdprConsent(bool consent) {
  if (consent) {
    AppsFlyer().startSDK();
  } else {
    AppsFlyer().stopSDK(true);
  }
}

void JV_AppsflyerController::SendEvent(const std::string& eventName,
                                       const JV_Parameters& parameters) {
  RequireDistinctNames(parameters);
  UrlFields values;
  // AppsFlyer gets each value as text, so the number 3 goes out as "3".
  for (const JV_Parameter& parameter : parameters) {
    values.emplace_back(parameter.parameterName, parameter.ValueText());
  }
  LogWarning(fmt::format("PWK Event Sent to Appsflyer: {} with parameters: [{}]", eventName,
                         Common::ParametersToString(parameters)));
  AppsFlyer().sendEvent(eventName, values);
}

// Both an exception from the request and one from the timeout end in the catch block, which stores
// the message and yields an empty link. A failure reported by the SDK takes another way: the
// callback sets lastError and the request returns its empty link normally.
Task<std::string> JV_AppsflyerController::GenerateUserInviteLinkTimeout(int secondsTimeout) {
  const Task<std::string> request = GenerateUserInviteLink();
  try {
    co_return co_await Common::TimeoutAfter(request, secondsTimeout);
  } catch (const std::exception& exception) {
    // Ends the task that still waits for the flag, which would otherwise go on after the caller
    // has its answer.
    request.Cancel();
    lastError = exception.what();
    LogException(exception);
  }
  co_return "";
}

Task<std::string> JV_AppsflyerController::GenerateUserInviteLink() {
  // The flag is raised and the old link cleared before the SDK is asked. An answer given during
  // the call itself is then not overwritten, and a failure leaves the link empty.
  generatingUserInvite_ = true;
  userInviteLink_.clear();
  AppsFlyer().generateUserInviteLink(
      {{"channel", "unspecified"}, {"campaign", "in_app_invite"}, {"pwk_user_id", PlayerId()}},
      Receiver());
  // Either callback, success or failure, lowers the flag. The wait has no limit of its own.
  co_await WaitUntil([this] { return !generatingUserInvite_; });
  co_return userInviteLink_;
}

// `appId` is the app being promoted, while af_siteid names this app as the source of the click.
void JV_AppsflyerController::CrossPromoteApp(const std::string& appId) {
  AppsFlyer().attributeAndOpenStore(
      appId, "cross_promo_screen_appstore_banner",
      {{"pid", "af_cross_promotion"},
       {"af_siteid", sdk::Get<sdk::Device>().Facts().packageIdentifier},
       {"pwk_user_id", PlayerId()}},
      Receiver());
}

void JV_AppsflyerController::onConversionDataSuccess(const std::string& conversionData) {
  AppsFlyer().AFLog("[AppsFlyer] onConversionDataSuccess", conversionData);
  // Listeners get the parsed object, not the text. The other three conversion callbacks only write
  // to the log.
  OnConversionDataSuccessAction.Raise(ParseJson(conversionData));
}

void JV_AppsflyerController::onConversionDataFail(const std::string& error) {
  AppsFlyer().AFLog("[AppsFlyer] onConversionDataFail", error);
}

void JV_AppsflyerController::onAppOpenAttribution(const std::string& attributionData) {
  AppsFlyer().AFLog("[AppsFlyer] onAppOpenAttribution", attributionData);
}

void JV_AppsflyerController::onAppOpenAttributionFailure(const std::string& error) {
  AppsFlyer().AFLog("[AppsFlyer] onAppOpenAttributionFailure", error);
}

void JV_AppsflyerController::onInviteLinkGenerated(const std::string& link) {
  generatingUserInvite_ = false;
  userInviteLink_ = link;
  LogWarning("InviteGenerated: " + link);
}

// Does not touch the link, which the request has already cleared, so the waiting task returns an
// empty one.
void JV_AppsflyerController::onInviteLinkGeneratedFailure(const std::string& error) {
  generatingUserInvite_ = false;
  lastError = error;
  LogWarning("Invite failed to generate: " + error);
}

void JV_AppsflyerController::onOpenStoreLinkGenerated(const std::string& link) {
  LogWarning("Open Store Link generated: " + link);
}

}  // namespace Jorvane
