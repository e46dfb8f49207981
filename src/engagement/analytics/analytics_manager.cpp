/*
 * Routes events and user properties to the SDKs. An event is looked up in `events`, dropped if it
 * is once-only and already counted, counted, and then sent to each SDK in its record's mask. After
 * the sending comes the onboarding check, which can itself trigger a further event, so one call
 * may lead to several. Properties use neither the table nor the counters. Starting the service
 * fills the table, reports the current scene and ties the engagement thresholds and the test group
 * to remote config.
 */
#include "engagement/analytics/analytics_manager.h"

#include <utility>

#include "core/common/locale.h"
#include "core/common/texts.h"
#include "core/scenes/scene_controller.h"
#include "engagement/analytics/providers/amplitude_controller.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "engagement/analytics/providers/firebase_analytics_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/game_time.h"
#include "platform/engine/preferences.h"
#include "platform/formats/strings.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Property;
using enum JV_ExternalSdks;

// 1, or no entry at all, means the first run is still to come; 0 means it is done.
constexpr char kFirstRunKey[] = "FirstAnalyticsInitialize";

// Follows the device's locale, so the same moment can read differently on two devices.
std::string DateText(DateTime time) {
  const CultureInfo culture = Common::DeviceLocale();
  return culture.ShortDate(time) + " " + culture.LongTime(time);
}

}  // namespace

bool JV_AnalyticsManager::isFirstTimeAnalyticsInitialized() {
  return Preferences::GetInt(kFirstRunKey, 1) == 1;
}

void JV_AnalyticsManager::SetFirstTimeAnalyticsInitialized(bool value) {
  Preferences::SetInt(kFirstRunKey, value ? 1 : 0);
}

// The order matters: the table must exist before the first scene is reported, or `TriggerEvent`
// would find no entry and drop the event.
Task<> JV_AnalyticsManager::InitializeRequirements() {
  if (isFirstTimeAnalyticsInitialized()) {
    SendFirstRunProperties();
    // Cleared only after the properties are sent, so a start cut short before this point sends
    // them again next time.
    SetFirstTimeAnalyticsInitialized(false);
  }
  events = CreateJVEvents();

  SceneController::OnSceneChanged.Subscribe(*this, &JV_AnalyticsManager::OnSceneShown);
  // A scene shown before the subscription raised its change unheard, so the current one is
  // reported by hand.
  OnSceneShown(SceneController::previousScene, SceneController::currentScene);

  // Loaded now with whatever values are at hand, and once more at the first activation.
  LoadEngagementConfig();
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this, [this] {
    // `exchange` returns the old value: false at the first activation, which loads, and true from
    // then on, which does not. The thresholds therefore stay put after that, however often new
    // values are activated.
    if (!std::exchange(activationSeen_, true)) LoadEngagementConfig();
  });
  // Unlike the thresholds, the test group is sent again at every activation.
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this,
                                                        &JV_AnalyticsManager::RefreshABTestGroup);
  co_return;
}

// Gives Firebase a starting value for each of these properties. Literals stand for choices a new
// player has not made yet; the rest is read from the user data, the AppsFlyer controller and the
// clock. Later hooks overwrite single properties as things change.
void JV_AnalyticsManager::SendFirstRunProperties() {
  const UserStatistics& statistics = UserData::userStats();
  const UserPreferences& preferences = UserData::preferences();

  SendProperty(Onboarding_Journey_Compl, "false");
  SendProperty(PWK_Lifecycle_Segment, EnumName(statistics.playerLifecycle()));
  SendProperty(PWK_Engagement_Segment, EnumName(statistics.playerEngagement()));
  SendProperty(PWK_Main_Persona, EnumName(statistics.maxPersona()));
  SendPreferredModes();
  SendProperty(Onboarding_Notif_Enabled, "false");
  SendProperty(Onboarding_IDFA_Authorized, "false");
  SendProperty(Install_Date, DateText(Time::UtcNow()));
  // There is no earlier open, so the date goes out as an empty text.
  SendLastOpenDate(std::nullopt);
  SendProperty(Music_Enabled, "true");
  SendProperty(Custom_Bkg_Enabled, "false");
  SendProperty(Custom_Pieces_Enabled, "false");
  SendProperty(Notification_Preference, "null");
  SendProperty(Appsflyer_User_ID, JV_AppsflyerController::appsflyerUniqueDeviceId());
  SendProperty(Ads_Enabled, Common::BoolToStr(!preferences.removeAds));
  SendProperty(Onboarding_review_submit,
               Common::BoolToStr(preferences.rateOurAppSettings.requestMade));
  SendProperty(First_Install_Version, preferences.AppInstallVersion);
}

// Sent at the first run and again after each completed game.
void JV_AnalyticsManager::SendPreferredModes() {
  const UserStatistics& statistics = UserData::userStats();
  SendProperty(Preferred_Mode, statistics.GetPreferredMode(-1));
  SendProperty(Preferred_Mode_1W, statistics.GetPreferredMode(7));
  SendProperty(Preferred_Mode_1M, statistics.GetPreferredMode(30));
}

void JV_AnalyticsManager::SendLastOpenDate(std::optional<DateTime> lastOpen) {
  SendProperty(Last_Open_Date, lastOpen ? DateText(*lastOpen) : "");
}

// Thresholds that cannot be read leave those in force.
void JV_AnalyticsManager::LoadEngagementConfig() {
  UserStatistics::engagementConfig = RemoteConfig::GetRCValueForObject(
      RCJorvaneInternal::RCJV_ENGAGEMENT, UserStatistics::engagementConfig);
}

void JV_AnalyticsManager::RefreshABTestGroup() {
  SendProperty(AB_Test_Group, RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_ABTEST_GROUP));
}

// Background and foreground events come in pairs. Gaining focus with no loss before it, as at
// launch, does nothing, because `AppOnBackground` is still false; a loss and then a gain adds 1 to
// the `AppOnScreen` statistic and saves it.
void JV_AnalyticsManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    AppOnBackground = true;
    TriggerEvent(JV_Analytics_Event::App_Background);
  } else if (AppOnBackground) {
    UserStatistics& statistics = UserData::userStats();
    statistics.GetUserStatistic(UserGameStatisticType::AppOnScreen)->UpdateStatistic(1);
    statistics.Save();
    TriggerEvent(JV_Analytics_Event::App_Foreground);
    AppOnBackground = false;
  }
}

void JV_AnalyticsManager::TriggerEvent(JV_Analytics_Event event, const JV_Parameters& parameters) {
  const auto entry = events.find(event);
  // An event without a record has no SDK mask and no counter, so there is nothing to do with it.
  if (entry == events.end()) return;

  const JV_Analytics_Event_Class& record = entry->second;
  // Events that are not once-only pass here however high their count is.
  if (record.single && record.AlreadyTriggered()) {
    return Log(fmt::format("Event {} already sent. Ignoring.", event));
  }
  // Counted before sending, because `SendEvent` ends in the onboarding check, which reads the
  // counts: the last step of the journey must already be in them. The sum saturates, since a count
  // that wrapped below zero would make `WasSent` say the event had not happened.
  record.SetTriggerCount(SaturatedSum(record.TriggerCount(), 1));
  SendEvent(record, parameters);
}

int JV_AnalyticsManager::TriggerCount(JV_Analytics_Event event) const {
  const auto entry = events.find(event);
  return entry == events.end() ? 0 : entry->second.TriggerCount();
}

void JV_AnalyticsManager::SendEvent(const JV_Analytics_Event_Class& record,
                                    const JV_Parameters& parameters) {
  for (const JV_ExternalSdks sdk : SdksOf(record.sdksToInform)) {
    SendEventToProvider(sdk, record.evtType, parameters);
  }
  // The completing event is triggered from within this check, so it does not start the check
  // again.
  if (record.evtType != JV_Analytics_Event::Onboarding_Journey_Complete) CheckOnboarding();
}

// The ad network and Facebook take no events.
void JV_AnalyticsManager::SendEventToProvider(JV_ExternalSdks sdk, JV_Analytics_Event event,
                                              const JV_Parameters& parameters) {
  OnEventSentAction.Raise(sdk, event, parameters);
  // Event names go out in lower case: `App_Open` becomes "app_open".
  const std::string name = ToLower(EnumName(event));
  if (sdk == Firebase) JV_FirebaseAnalyticsController::instance().SendEvent(name, parameters);
  if (sdk == Appsflyer) JV_AppsflyerController::instance().SendEvent(name, parameters);
  if (sdk == Amplitude) JV_AmplitudeController::instance().SendEvent(name, parameters);
}

// Goes round `TriggerEvent`, so once-only events are sent even if they were sent before, and no
// onboarding check follows. Listeners of `OnEventSentAction` still hear of each one.
void JV_AnalyticsManager::SendAllEventsToProvider(JV_ExternalSdks sdk) {
  for (const auto& [event, record] : events) {
    if (!HasFlag(record.sdksToInform, sdk)) continue;
    Log(fmt::format("Sending default event {} to provider {}", event, sdk));
    SendEventToProvider(sdk, event, {});
  }
}

// AppsFlyer and Facebook take no properties.
void JV_AnalyticsManager::SendProperty(JV_Analytics_Property property, JV_ExternalSdks sdks,
                                       const std::string& value) {
  // Unlike event names, property names keep the case of the enum.
  const std::string name = EnumName(property);
  for (const JV_ExternalSdks sdk : SdksOf(sdks)) {
    OnPropertySentAction.Raise(sdk, property, value);
    if (sdk == Firebase) JV_FirebaseAnalyticsController::instance().SendProperty(name, value);
    // The ad network is not called from here; the listeners of `OnCustomFilter` get the pair.
    if (sdk == Appodeal) OnCustomFilter.Raise(name, value);
    if (sdk == Amplitude) JV_AmplitudeController::instance().SendProperty(name, value);
  }
}

void JV_AnalyticsManager::SendProperty(JV_Analytics_Property property, const std::string& value) {
  SendProperty(property, Firebase, value);
}

// Passed to the three SDKs that take events.
void JV_AnalyticsManager::SetGdprConsent(bool consent) {
  JV_FirebaseAnalyticsController::instance().SetGdprConsent(consent);
  JV_AmplitudeController::instance().SetGdprConsent(consent);
  JV_AppsflyerController::instance().SetGdprConsent(consent);
}

// Straight to the Firebase controller, past the event table and the counters.
void JV_AnalyticsManager::LogCrashlyticsException(const std::exception& exception,
                                                  ExceptionSource source) {
  JV_FirebaseAnalyticsController::instance().LogCrashlyticsException(exception, source);
}

void JV_AnalyticsManager::LogCrashlytics(const std::string& message) {
  JV_FirebaseAnalyticsController::instance().LogCrashlytics(message);
}

}  // namespace Jorvane
