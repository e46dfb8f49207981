/*
 * Imitates an attribution SDK: it reports the launch once, answers with conversion data, logs
 * events and makes invite links. `initSDK` has to come before `startSDK`, since the SDK counts as
 * running only with both a listener and a start. Answers to the app arrive through listeners after
 * the call has returned, so those objects must live until then. Events sent while it is not
 * running are dropped without notice.
 */
#include "platform/local/local_appsflyer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/engine/engine_log.h"
#include "platform/engine/waits.h"
#include "platform/local/install_id.h"
#include "platform/local/outbox.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

// Names the service in the fault and call files, its state file, and the purpose of its install
// id. Changing it would forget the earlier launch and give the install a new id.
constexpr char kService[] = "appsflyer";
// Attribution is slow to come, and those who want it count on that to have subscribed by then.
constexpr double kAttributionSeconds = 1;

Json FieldsJson(const UrlFields& fields) {
  // An object from the start, so that no fields give {} and not null.
  Json json = Json::object();
  for (const auto& [name, value] : fields) json[name] = value;
  return json;
}

}  // namespace

void LocalAppsFlyer::initSDK(const std::string&, const std::string&,
                             sdk::IAppsFlyerConversionData& listener) {
  conversionListener_ = &listener;
}

void LocalAppsFlyer::startSDK() {
  started_ = true;
  // The exchange is reached only when running, so a start without a listener does not use up the
  // one report. Stopping and starting again does not repeat it.
  if (IsRunning() && !std::exchange(launchReported_, true)) ReportLaunch();
}

Task<> LocalAppsFlyer::ReportLaunch() {
  try {
    co_await backend_->RoundTrip(kService, "startSDK", {{"customerUserId", userId_}});
    co_await RealDelay(kAttributionSeconds);

    // Read after the round trip: if that fails, nothing is saved and the next launch still counts
    // as the first.
    const bool isFirstLaunch = !backend_->LoadState<State>(kService).launchedBefore;
    if (isFirstLaunch) backend_->SaveState(kService, State{.launchedBefore = true});
    Json data = {{"af_status", "Organic"}, {"is_first_launch", isFirstLaunch}};
    // The file has the last word. With {"af_status": "Non-organic"} the first launch reports that
    // status and still has "is_first_launch" true.
    data.update(backend_->ReadMergedJson("attribution.json"));
    conversionListener_->onConversionDataSuccess(JsonText(data));
  } catch (const sdk::ServiceError& error) {
    conversionListener_->onConversionDataFail(error.what());
  }
}

std::string LocalAppsFlyer::getAppsFlyerId() {
  return InstallId(*backend_, kService);
}

void LocalAppsFlyer::sendEvent(const std::string& name, const UrlFields& values) {
  if (!IsRunning()) return;
  backend_->Post(kService, "sendEvent", EventJson(name, {values.begin(), values.end()}));
}

void LocalAppsFlyer::generateUserInviteLink(const UrlFields& parameters,
                                            sdk::IAppsFlyerUserInvite& listener) {
  MakeInviteLink(parameters, &listener);
}

Task<> LocalAppsFlyer::MakeInviteLink(UrlFields parameters, sdk::IAppsFlyerUserInvite* listener) {
  if (!IsRunning()) {
    // The failure, too, comes only after the caller has returned.
    co_await NextFrame();
    co_return listener->onInviteLinkGeneratedFailure("The SDK is not running");
  }
  try {
    co_await backend_->RoundTrip(kService, "generateUserInviteLink", FieldsJson(parameters));
    // The parameters are the purpose of the id, so the same ones give the same 8-digit code on one
    // install, and others give another.
    const std::string code = InstallId(*backend_, ToQuery(parameters)).substr(0, 8);
    listener->onInviteLinkGenerated(
        fmt::format("https://invite.example/{}/{}", EscapeUrl(templateId_), code));
  } catch (const sdk::ServiceError& error) {
    listener->onInviteLinkGeneratedFailure(error.what());
  }
}

// The store opens whether or not the click can be reported.
void LocalAppsFlyer::attributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                           const UrlFields& parameters,
                                           sdk::IAppsFlyerUserInvite& listener) {
  if (IsRunning()) {
    backend_->Post(
        kService, "attributeAndOpenStore",
        {{"appId", appId}, {"campaign", campaign}, {"parameters", FieldsJson(parameters)}});
  }
  const std::string link = "market://details?id=" + EscapeUrl(appId);
  sdk::Get<sdk::Device>().OpenUrl(link);
  // The link is copied into the callback, but the listener is held by reference.
  CallAfterRealTime(*this, 0, [&listener, link] { listener.onOpenStoreLinkGenerated(link); });
}

void LocalAppsFlyer::AFLog(const std::string& method, const std::string& text) {
  if (isDebug_) EngineLog::Write(LogType::Log, method + " called with " + text);
}

}  // namespace Jorvane::local
