/*
 * Runs the dialogs and messages that reward players, ask them for something or let them share. A
 * prompt is requested with a bound member as its callback, and the answers about rating and push
 * consent end in the schedules kept in the preferences, which are then saved. The daily bonus and
 * the consent dialog both lead to ToggleNotificationsOptIn, which changes the preference, the
 * messaging listeners and the event together. Remote config supplies amounts, limits and
 * intervals, and its fallbacks decide what happens when a value is absent.
 */
#include <utility>

#include "app/adapter/jorvane_adapter.h"
#include "core/common/dates.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/game_settings.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "platform/engine/waits.h"
#include "platform/formats/record.h"
#include "platform/sdk/device.h"
#include "platform/sdk/firebase_messaging.h"
#include "platform/sdk/registry.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/toast.h"
#include "userdata/achievements/user_achievements.h"
#include "userdata/counting.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr int kInviteLinkSeconds = 10;
const ABAddress kDailyBonusPicture{"jv_illustrations", "Popup-DailyBonus_Img"};
const ABAddress kRemindersPicture{"jv_illustrations", "Popup-Reminders_Img"};

// None when remote config has no list.
std::optional<std::vector<int>> RateAppIntervals() {
  return RemoteConfig::GetRCValueForStruct<std::vector<int>>(
      RCJorvaneInternal::RCJV_RATE_US_REPEAT_INTERVAL);
}

// A missing list becomes an empty one here, so the push schedule is still updated; without its
// list, the rating prompt does nothing at all.
std::vector<int> OptInIntervals() {
  return RemoteConfig::GetRCValueForStruct<std::vector<int>>(
             RCJorvaneInternal::RCJV_NOTIF_OPTIN_REPEAT_INTERVAL)
      .value_or(std::vector<int>{});
}

PushNotificationSettings& PushSettings() {
  return UserData::preferences().notificationSettings;
}

}  // namespace

// No date is checked here: each call that passes both tests grants gems, so how often that happens
// is up to the caller. The fallback amount is 0, which means no bonus until remote config sets
// one.
void JorvaneAdapter::TryShowDailyBonus() {
  if (!GemEnabled()) return;
  const int amount = RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_BONUS_DAILY, 0);
  if (amount <= 0) return;
  AddVCToPlayer(amount, JV_GemReceiveReason::Offered);
  DialogCanvasController::RequestConfirmationPrompt(
      LocalizationKeyGroup("JV_Generic_DailyBonus_Title"),
      LocalizationKeyGroup("JV_Generic_DailyBonus_Message", {std::to_string(amount)}),
      kDailyBonusPicture, ConfirmationOption::Collect,
      std::bind_front(&JorvaneAdapter::OnUserReceivedDailyBonus, this));
}

// The answer is ignored: however the dialog was answered, the push opt-in is tried next.
void JorvaneAdapter::OnUserReceivedDailyBonus(ConfirmationOption) {
  TryToEnablePushNotifications();
}

void JorvaneAdapter::TryShowRateApp() {
  try {
    const auto intervals = RateAppIntervals();
    if (!intervals) return;
    UserPreferences& preferences = userPreferences();
    // Both questions must be answered yes, and both are asked with the same list of intervals.
    if (!preferences.ShouldAskToRate(*intervals)) return;
    if (preferences.ShouldTriggerRateOurAppPopup(*intervals)) {
      DialogCanvasController::RequestRateAppDialog(
          std::bind_front(&JorvaneAdapter::OnRateAppPopupClosed, this));
    }
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

// A submitted rating is recorded with its stars. A dismissed popup moves the schedule to its next
// interval, or leaves it as it was when remote config has no list by then.
void JorvaneAdapter::OnRateAppPopupClosed(bool submitted, int stars) {
  RateOurAppSettings& schedule = userPreferences().rateOurAppSettings;
  if (submitted) {
    schedule.ReviewSubmited(stars);
  } else if (const auto intervals = RateAppIntervals()) {
    schedule.SetupNextInterval(*intervals);
  }
  // Stands after both branches, so that a rating and a postponement are both kept.
  userPreferences().Save();
}

void JorvaneAdapter::TryToEnablePushNotifications() {
  // Three states: refused, agreed, and empty for a player with no recorded answer. It is copied
  // before the toggle, so that the last test sees the answer as it stood on entry.
  const std::optional<bool> consent = PushSettings().pushNotificationsConsent;
  // True only for a recorded refusal; an empty value does not equal false and goes on.
  if (consent == false) return Debug::LogWarning("Notifications disabled by user");
  ToggleNotificationsOptIn(true);
  // Analytics hears of this silent consent only when no answer was recorded before, so a player
  // who had already agreed is not reported again.
  if (!consent) JV_AnalyticsManager::instance().OnNotificationsConsentScreenResult(true);
}

// The event comes last, so its listeners find the preference and the messaging listeners already
// changed. Opting out stops after the removal and leaves no messaging listeners.
void JorvaneAdapter::ToggleNotificationsOptIn(bool optIn) {
  userPreferences().ToggleNotificationsOptIn(optIn);
  // Removed first, so that they are never there twice.
  RemoveFirebaseMessagingListeners();
  if (optIn) EnableFirebaseMessaging();
  OnNotificationsOptInChanged.Raise(optIn);
}

// Three tests stand before the dialog, in this order: rounds played, the remote switch, and
// distinct days since the last request. Failing the first two changes nothing, while failing the
// third still refreshes the schedule.
void JorvaneAdapter::AskForPushNotificationsConsent() {
  const int minimumRounds =
      RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_NOTIF_OPTIN_MIN_ROUNDS, 0);
  // With a minimum of 3, a player with 2 rounds is passed over and one with 3 goes on. The
  // fallback of 0 lets everyone through.
  if (userStatistics().GetStatValue(UserGameStatisticType::RoundsPlayed, 0) < minimumRounds) {
    return Debug::Log("Bypass Notif Optin due to Rounds Limit)");
  }
  // The key names iOS, but no platform is tested here: the switch holds wherever this method runs.
  if (RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_NOTIF_IOS_OPTIN_DISABLED, false)) {
    return Debug::Log("Push Notifications opt-in disabled by Remote Config Value.");
  }
  PushNotificationSettings& settings = PushSettings();
  const int daysSinceAsked =
      userStatistics().GetDistinctDaysFromDate(settings.lastRequestForPushNotificationDate);
  // If the next request is due after 3 distinct days, a player at 2 is not asked and one at 3 is.
  if (daysSinceAsked < settings.nextDistinctDaysCountToAsk) {
    try {
      // While the player waits, the schedule is given the intervals that remote config holds now,
      // and is saved at once. A failure is only logged, and either way no dialog opens.
      settings.SetCurrentInterval(OptInIntervals());
      userPreferences().Save(/*syncNow=*/true);
    } catch (const std::exception& exception) {
      Debug::LogHandledException(exception);
    }
    return;
  }
  DialogCanvasController::RequestConfirmationPrompt(
      LocalizationKeyGroup("JV_Generic_PushNotifications_OptInt_Title"),
      LocalizationKeyGroup("JV_Generic_PushNotifications_OptInt_Message"), kRemindersPicture,
      ConfirmationOption::SetupNow | ConfirmationOption::Later,
      std::bind_front(&JorvaneAdapter::OnAskConsentForPushNotifications, this));
}

// Any answer but SetupNow counts as no. Analytics hears the result in both cases, before anything
// is stored.
void JorvaneAdapter::OnAskConsentForPushNotifications(ConfirmationOption answer) {
  const bool consented = answer == ConfirmationOption::SetupNow;
  JV_AnalyticsManager::instance().OnNotificationsConsentScreenResult(consented);
  if (consented) {
    ToggleNotificationsOptIn(true);
  } else {
    try {
      // The date and the next interval are what AskForPushNotificationsConsent compares later. The
      // date is set first, so it stays changed, and is saved below, even if setting the interval
      // throws.
      PushSettings().lastRequestForPushNotificationDate = Today();
      PushSettings().SetNextInterval(OptInIntervals());
    } catch (const std::exception& exception) {
      Debug::LogHandledException(exception);
    }
  }
  userPreferences().Save();
}

void JorvaneAdapter::RemoveFirebaseMessagingListeners() {
  Debug::Log("Removing Listeners for firebase messaging");
  sdk::Get<sdk::FirebaseMessaging>().RemoveListeners();
}

// A failure is logged and goes no further, so ToggleNotificationsOptIn still raises its event.
void JorvaneAdapter::EnableFirebaseMessaging() {
  Debug::Log("Adding listeners for firebase messaging");
  try {
    sdk::Get<sdk::FirebaseMessaging>().SetListeners(
        {.TokenReceived = OnTokenReceived, .MessageReceived = OnMessageReceived});
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

// The token is the device's address for push messages: it stays out of the log.
void JorvaneAdapter::OnTokenReceived(const std::string& /*token*/) {
  Debug::Log("Received Registration Token: ");
}

void JorvaneAdapter::OnMessageReceived(const sdk::FirebaseMessage& message) {
  Debug::Log("Received a new notif message [" + ToJsonText(message) + "]|FirebaseMessaging| ");
  // Only a message that the player opened counts as opening the app; others are just logged.
  if (message.NotificationOpened) JV_AnalyticsManager::instance().OnAppOpenedThroughNotification();
}

Task<> JorvaneAdapter::NativeShareUserInviteTask() {
  auto& appsflyer = JV_AppsflyerController::instance();
  std::string link = co_await appsflyer.GenerateUserInviteLinkTimeout(kInviteLinkSeconds);
  const JV_GameSettings& settings = gameSettings();
  // An empty link is how the controller shows that none was made. The error is logged and sharing
  // goes on, so the player notices no failure.
  if (link.empty()) {
    Debug::LogException(std::runtime_error("Couldn't create invite link: " + appsflyer.lastError),
                        ExceptionSource::JV);
    link = settings.pwkShareLinkFallback;
  }
  const std::string text =
      Localized("JV_ShareApp_Message", {settings.gameName(), Localized(settings.gameTypeKey)}) +
      "\n" + link;
  co_await NativeShare("", text);
  // Counted once NativeShare has ended, whether the text went to a share sheet or to the
  // clipboard, since that task returns no result.
  userStatistics().OnNativeShareWithInviteTriggered();
}

// The strings are taken by value because the coroutine reads them only after waiting for the end
// of the frame, when the caller's own may be gone.
Task<> JorvaneAdapter::NativeShare(std::string subject, std::string message) {
  co_await EndOfFrame();
  // Where there is no share sheet the text goes to the clipboard, and the player must hear so.
  if (sdk::Get<sdk::Device>().Share(subject, message) == sdk::Device::Shared::ToClipboard) {
    kit::ShowToast(Localized("JV_ShareApp_Copied"));
  }
}

// The amount picks both the reward and the texts: 50 adds gems and uses
// JV_Achievement_Completed_Award_Title, while 0 adds none and uses JV_Achievement_Completed_Title.
// Both messages receive the name and the amount as arguments.
void JorvaneAdapter::AchievementCompleted(const JV_Achievement& achievement) {
  const int amount = achievement.amountAwarded();
  if (amount > 0) AddVCToPlayer(amount, JV_GemReceiveReason::Won);
  const std::string base =
      amount > 0 ? "JV_Achievement_Completed_Award" : "JV_Achievement_Completed";
  DialogCanvasController::RequestConfirmationPrompt(
      {.title = Localized(base + "_Title"),
       .text = Localized(base + "_Message",
                         {achievement.localizedCompletedAchievementName(), std::to_string(amount)}),
       .imgPath = achievement.iconAB,
       .confOptions = ConfirmationOption::Continue});
}

void JorvaneAdapter::UserFeedbackOnBadReview(const std::vector<std::string>& checkedReasons) {
  userPreferences().UserFeedbackOnBadReview(checkedReasons);
}

// Analytics is given the app's name, while the attributed click needs its id.
void JorvaneAdapter::OnCrossPromoAppClicked(const std::string& appName, const std::string& appId) {
  Debug::Log("Cross Promo App Clicked " + appName);
  JV_AnalyticsManager::instance().OnAppCrossPromoClicked(appName);
  JV_AppsflyerController::instance().CrossPromoteApp(appId);
}

}  // namespace Jorvane
