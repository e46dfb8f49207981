/*
 * Carries out the adapter's part in the app's life: start-up settings, work due on the first
 * arrival at a screen, consent, and the focus, pause and quit signals. First-time work is guarded
 * by flags that std::exchange reads and clears in one step, so a repeated call does nothing. Focus
 * and quit are passed on to the services, while a pause is only logged.
 */
#include <utility>

#include "app/adapter/jorvane_adapter.h"
#include "app/jorvane_initializer.h"
#include "core/common/locale.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/conditions/condition_controller.h"
#include "engagement/consent/consent_controller.h"
#include "monetization/ads/ad_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

void LogFailure(const std::exception& exception) {
  Debug::LogCustomError(exception.what(), LogCategory::GAME, LogContext::Of<JorvaneAdapter>());
}

// None before the start-up has created them.
std::vector<IService*> Services() {
  if (!JorvaneInitializer::instanceNotNull()) return {};
  return JorvaneInitializer::instance().AllServices();
}

}  // namespace

void JorvaneAdapter::InitUserData() {
  UserData::InitUserData();
}

void JorvaneAdapter::Initialize() {
  const bool tablet = Common::GetDeviceType() == MobileDeviceType::Tablet;
  Common::ModifyScreenOrientation(tablet ? gameSettings().OrientationOnTablets
                                         : gameSettings().OrientationOnPhones);
  // A failed lookup is logged and leaves CurrentCulture as it was, so start-up goes on.
  try {
    CurrentCulture = Common::GetCurrentCulture();
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

void JorvaneAdapter::OnMainStateFirstTime() {
  if (!std::exchange(firstTimeOnMainState_, false)) return;
  userStatistics().OnAppOpened();
  // A difference of 0 gives listeners the current balance without a gain or loss.
  OnVCAmountChangedEvent.RaiseCatching(LogFailure, GetMainCurrency(), 0);
  TriggerFirestoreUpdate();
}

void JorvaneAdapter::OnMainSceneFirstTime() {
  if (!std::exchange(firstTimeOnMainScene_, false)) return;
  JV_ConditionController::TriggerConditions(TriggerLocation::INIT);
  const UserStatistics& statistics = userStatistics();
  try {
    // A returning player gets the day's gems, and may be asked for a rating. On the first day
    // there is only the silent opt-in to reminders.
    if (statistics.IsFirstOpenDaily && !statistics.IsFirstOpenEver()) {
      TryShowDailyBonus();
      TryShowRateApp();
    } else {
      // Also reached when IsFirstOpenDaily is false, not just on the first opening ever.
      TryToEnablePushNotifications();
    }
  } catch (const std::exception& exception) {
    LogFailure(exception);
  }
  // Outside the try, so the notice is still considered after the bonus or the rating prompt has
  // thrown.
  TryShowCCPANotice();
}

void JorvaneAdapter::OnHomeSceneFirstTime() {
  // Uses up the same flag as OnMainSceneFirstTime: if this runs first, a later main scene skips
  // its conditions, bonus and notice.
  if (std::exchange(firstTimeOnMainScene_, false)) TryToEnablePushNotifications();
}

void JorvaneAdapter::UpdateConsent() {
  // Read once, so that analytics and ads are given the same answer.
  const bool consent = JV_ConsentController::instance().HaveConsent();
  JV_AnalyticsManager::instance().SetGdprConsent(consent);
  JV_AdController::instance().SetGdprConsent(consent);
}

void JorvaneAdapter::TryShowCCPANotice() {
  if (JV_ConsentController::instance().IsCCPANoticeRequired()) {
    DialogCanvasController::RequestCCPANotice();
  }
}

void JorvaneAdapter::OnApplicationFocus(bool hasFocus) {
  Debug::LogFormat("Focus: {0}", hasFocus);
  for (IService* service : Services()) service->OnApplicationFocus(hasFocus);
}

void JorvaneAdapter::OnApplicationPause(bool paused) {
  Debug::LogFormat("Pause: {0}", paused);
}

void JorvaneAdapter::OnApplicationQuit() {
  // Listening stops before the log file is closed, and both come before the services are told to
  // quit.
  Debug::ListenToEngineLog(false);
  Debug::CloseLogFile();
  for (IService* service : Services()) service->OnApplicationQuit();
  nextUpload_.Cancel();
}

}  // namespace Jorvane
