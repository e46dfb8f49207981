/*
 * Decides which retention, segment and conversion events are due. The checks keep no state of
 * their own: they read the stored trigger counts through `WasSent`, together with the user
 * preferences, and whatever they trigger raises a count that later checks can read. Because of
 * that, an event that serves as a condition has to be triggered before the check that looks for
 * it. Segment changes and a finished onboarding also make the user statistics look at the personas
 * again.
 */
#include <algorithm>
#include <stdexcept>

#include "engagement/analytics/analytics_manager.h"
#include "userdata/user_data.h"

// Every event here but `App_Open` is once-only, so a check may run as often as it is asked to.

namespace Jorvane {
namespace {

using enum JV_Analytics_Event;
using Property = JV_Analytics_Property;

// The ad network targets by segment too.
constexpr JV_ExternalSdks kSegmentSdks = JV_ExternalSdks::Firebase | JV_ExternalSdks::Appodeal;

// What a new player may have done.
enum Fact : unsigned {
  // One bit each, so that a set of facts fits in one number and can be compared by mask.
  kPower = 1 << 0,
  kCustomized = 1 << 1,
  kReturned = 1 << 2,
  kNotified = 1 << 3,
  kEngagedD1 = 1 << 4,
  kEngagedD3 = 1 << 5,
};

// Each event with the facts it needs. An event fires when all of its facts are known, and further
// known facts do not hold it back; the first needs none beyond the gate in `CheckCriticalEvents`.
constexpr struct {
  JV_Analytics_Event event;
  unsigned facts;
} kCriticalEvents[] = {
    {Pwk_Conversion_Critical_Event_1, 0},
    {Pwk_Conversion_Critical_Event_2, kPower},
    {Pwk_Conversion_Critical_Event_3, kCustomized},
    {Pwk_Conversion_Critical_Event_4, kReturned},
    {Pwk_Conversion_Critical_Event_5, kReturned | kPower},
    {Pwk_Conversion_Critical_Event_6, kReturned | kCustomized},
    {Pwk_Conversion_Critical_Event_7, kCustomized | kPower},
    {Pwk_Conversion_Critical_Event_8, kReturned | kCustomized | kPower},
    {Pwk_Conversion_Critical_Event_9, kNotified},
    {Pwk_Conversion_Critical_Event_10, kNotified | kPower},
    {Pwk_Conversion_Critical_Event_11, kNotified | kCustomized},
    {Pwk_Conversion_Critical_Event_12, kNotified | kReturned},
    {Pwk_Conversion_Critical_Event_13, kNotified | kReturned | kPower},
    {Pwk_Conversion_Critical_Event_14, kNotified | kReturned | kCustomized},
    {Pwk_Conversion_Critical_Event_15, kNotified | kPower | kCustomized},
    {Pwk_Conversion_Critical_Event_16, kNotified | kPower | kCustomized | kReturned},
    {Pwk_Conversion_Critical_Event_17, kEngagedD1},
    {Pwk_Conversion_Critical_Event_18, kEngagedD3},
};

// The answer to the tracking prompt is no step of it: this platform has no such prompt.
constexpr JV_Analytics_Event kOnboardingJourney[] = {
    Onboarding_Start,           Onboarding_Game_Started,         Onboarding_Game_Ended,
    Onboarding_Packages_Screen, Onboarding_Notifications_Screen, Onboarding_Customization_Screen,
};

// Each event covers the days from its own number up to the next one: day 5 gives `Retention_D3`,
// day 8 gives `Retention_D7`. Days below 3 all give `Retention_D1`.
JV_Analytics_Event RetentionEvent(int daysSinceInstall) {
  if (daysSinceInstall < 3) return Retention_D1;
  if (daysSinceInstall < 7) return Retention_D3;
  if (daysSinceInstall < 10) return Retention_D7;
  if (daysSinceInstall < 30) return Retention_D10;
  if (daysSinceInstall < 90) return Retention_D30;
  return Retention_D90;
}

// The event that is named after a segment or a persona. The first few have none.
std::optional<JV_Analytics_Event> ConversionTo(NamedEnum auto segment) {
  // `User_New` becomes "User_New_Conversion"; a name that is no event gives an empty result, and
  // the callers then trigger nothing.
  return ParseEnum<JV_Analytics_Event>(EnumName(segment) + "_Conversion");
}

}  // namespace

void JV_AnalyticsManager::OnAppOpened(const AppOpen& open) {
  SendLastOpenDate(open.lastDayAppOpened);
  HandleRetention(open.firstDayAppOpenedTimestamp, open.lastDayAppOpenedTimestamp,
                  open.todayTimestamp);
  TriggerEvent(App_Open);
}

// The three values count days, so their differences are days too. With a first day of 100 and
// today 112, the difference is 12 and `Retention_D10` is triggered.
void JV_AnalyticsManager::HandleRetention(int firstDay, int lastDay, int today) {
  // 0 stands for no earlier open, which makes this one the install.
  if (firstDay == 0) return TriggerEvent(PWK_Install);
  // Opened before on this same day. `Retention_D0` is what `CheckCriticalEvents` takes as the
  // player's return, so the check follows it.
  if (lastDay == today) {
    TriggerEvent(Retention_D0);
    return CheckCriticalEvents();
  }
  // The last open was on another day, so the first cannot have been today; such data is logged.
  if (firstDay == today) {
    LogException(std::runtime_error(fmt::format(
        "Retention unwanted behaviour [diff == 0] : {0}, {1}, {2}", firstDay, lastDay, today)));
  }
  TriggerEvent(RetentionEvent(today - firstDay));
}

void JV_AnalyticsManager::OnPWKLifecycleChanged(PWK_Lifecycle playerLifecycle) {
  // The dashboards know this one by its misspelling.
  const auto conversion = playerLifecycle == PWK_Lifecycle::User_Resurrected
                              ? User_Resurected_Conversion
                              : ConversionTo(playerLifecycle);
  if (conversion) TriggerEvent(*conversion);
  // Must come after the conversion is triggered: the check does nothing until
  // `User_New_Conversion` has been counted.
  if (playerLifecycle == PWK_Lifecycle::User_New) CheckCriticalEvents();
  SendProperty(Property::PWK_Lifecycle_Segment, kSegmentSdks, EnumName(playerLifecycle));
  CheckPersonas();
}

// A change of engagement sets the property only; it triggers no conversion of its own.
void JV_AnalyticsManager::OnPWKEngagementChanged(PWK_Engagement playerEngagement) {
  SendProperty(Property::PWK_Engagement_Segment, kSegmentSdks, EnumName(playerEngagement));
  CheckPersonas();
}

void JV_AnalyticsManager::OnPersonnaConversion(JV_Analytics_Persona persona) {
  if (const auto conversion = ConversionTo(persona)) TriggerEvent(*conversion);
  // Runs even for a persona that has no event.
  CheckCriticalEvents();
}

void JV_AnalyticsManager::OnPersonnaChanged(JV_Analytics_Persona maxPersona) {
  SendProperty(Property::PWK_Main_Persona, kSegmentSdks, EnumName(maxPersona));
}

// The statistics are told whether onboarding is done, so this is called again once it is.
void JV_AnalyticsManager::CheckPersonas() {
  UserData::userStats().CheckPersonas(OnBoardingCompleted());
}

void JV_AnalyticsManager::CheckCriticalEvents() {
  // The gate for the whole table: until the player has counted as new, no critical event is sent.
  if (!WasSent(User_New_Conversion)) return;

  unsigned known = 0;
  if (WasSent(Power_Used)) known |= kPower;
  if (WasSent(Screen_View_customization_store)) known |= kCustomized;
  if (WasSent(Retention_D0)) known |= kReturned;
  // The consent is optional: a question not yet answered counts as no, just like a refusal.
  if (UserData::preferences().notificationSettings.pushNotificationsConsent == true) {
    known |= kNotified;
  }
  if (WasSent(User_D1_Engaged_High_Conversion)) known |= kEngagedD1;
  if (WasSent(User_D3_Engaged_High_Conversion)) known |= kEngagedD3;

  for (const auto& [event, facts] : kCriticalEvents) {
    // With `kPower` and `kReturned` known, `known` is 1 + 4 = 5, which triggers events 1, 2, 4 and
    // 5. Those sent on an earlier check are dropped by `TriggerEvent`.
    if ((known & facts) == facts) TriggerEvent(event);
  }
}

// Runs after each event sent, so it leaves early once the journey is complete. The steps may come
// in any order, and the rating request, which is read from the preferences, must have been made as
// well.
void JV_AnalyticsManager::CheckOnboarding() {
  if (OnBoardingCompleted()) return;
  if (std::ranges::all_of(kOnboardingJourney, [this](auto step) { return WasSent(step); }) &&
      UserData::preferences().rateOurAppSettings.requestMade) {
    OnOnboardingCompleted();
  }
}

void JV_AnalyticsManager::OnOnboardingCompleted() {
  // Triggered first, so that `CheckPersonas` below already finds onboarding completed.
  TriggerEvent(Onboarding_Journey_Complete);
  SendProperty(Property::Onboarding_Journey_Compl, "true");
  CheckPersonas();
}

bool JV_AnalyticsManager::OnBoardingCompleted() const {
  return WasSent(Onboarding_Journey_Complete);
}

}  // namespace Jorvane
