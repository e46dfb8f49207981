/*
 * Sends what happens elsewhere in the app to the analytics services. User data events go to the
 * analytics manager, exceptions go to both Bugsnag and Crashlytics, and Firestore, once
 * initialized, is offered to the localization as a function that fetches documents.
 */
#include <nlohmann/json.hpp>

#include "app/wiring/wiring.h"
#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/analytics/providers/bugsnag_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "ui/windows/window_events.h"
#include "userdata/preferences/prompt_schedules.h"

namespace Jorvane {
namespace {

void ReportUserData() {
  using Manager = JV_AnalyticsManager;
  using Events = UserDataEvents;
  Manager& manager = Manager::instance();
  Events::OnAppOpened.Subscribe(manager, &Manager::OnAppOpened);
  Events::OnPWKLifecycleChanged.Subscribe(manager, &Manager::OnPWKLifecycleChanged);
  Events::OnPWKEngagementChanged.Subscribe(manager, &Manager::OnPWKEngagementChanged);
  Events::OnPersonnaConversion.Subscribe(manager, &Manager::OnPersonnaConversion);
  Events::OnPersonnaChanged.Subscribe(manager, &Manager::OnPersonnaChanged);
  Events::OnNotificationsSettingsChanged.Subscribe(manager,
                                                   &Manager::OnNotificationsSettingsChanged);
  Events::OnNetworkStatusCheck.Subscribe(manager, &Manager::OnNetworkStatusCheck);
  Events::OnRemoveAdsPurchased.Subscribe(manager, &Manager::OnRemoveAdsPurchased);
  Events::OnRateOurAppSubmited.Subscribe(manager, &Manager::OnRateOurAppSubmited);
}

void ReportMrecSheet(MrecPlacement placement) {
  auto& manager = JV_AnalyticsManager::instance();
  // Any other placement is not reported.
  if (placement == MrecPlacement::roundEnded) manager.OnRoundEndedMrecSheetShown();
  if (placement == MrecPlacement::gameEnded) manager.OnGameEndedMrecSheetShown();
}

void ReportException(const std::exception& exception, ExceptionSource source) {
  // Bugsnag gets each exception as an error; the source goes only to Crashlytics.
  JV_BugsnagController::instance().Notify(exception, sdk::Severity::Error);
  JV_AnalyticsManager::instance().LogCrashlyticsException(exception, source);
}

// The names are taken by value because the coroutine may still be suspended when the caller's own
// strings are gone.
Task<Json> FetchDocument(std::string collection, std::string id) {
  const auto document = JV_FirestoreController::instance().Collection(collection).Document(id);
  co_return (co_await document.GetSnapshotAsync()).Fields();
}

}  // namespace

void WireAnalytics() {
  ReportUserData();
  WindowEvents::OnMrecSheetShown.Subscribe(ReportMrecSheet);
  Debug::OnExceptionReported.Subscribe(ReportException);
  // `OnInitialized` belongs to the instance, so the controller is needed now, before its wave
  // starts. `FetchDocument` itself looks it up again at each call.
  JV_FirestoreController::instance().OnInitialized.Subscribe(
      [] { JV_LocalizationController::instance().OnFirestoreInitialized(FetchDocument); });
}

}  // namespace Jorvane
