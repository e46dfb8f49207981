/*
 * Decides which notifications the player should have and hands them to the scheduler.
 * Initialization fills the pool of texts and sets up the triggers: start, fetched config, segment,
 * settings, Firestore and an hourly refresh, with focus beside them. They lead to ApplySchedule,
 * which reads the player's state and the remote schedule, expands it into time slots, picks a text
 * for each and passes on the result. Remote values are read afresh each time, with built-in values
 * behind them.
 */
#include "engagement/notifications/notification_controller.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "content/localization/localization_controller.h"
#include "core/settings/game_settings.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"
#include "platform/formats/strings.h"
#include "ui/palette/color_palette.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/statistics/keywords.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr int kRefreshSeconds = 3600;
// Far beyond any schedule, and near enough that no delivery date overflows. An interval's days are
// held to the same bound.
constexpr int kLongestRepeatDays = 365;
constexpr int kMostHoursAhead = 7 * 24;

// `what` names the value in the warning.
int Clamped(std::string_view what, int value, int low, int high) {
  // With bounds 0 and 365, a value of 400 becomes 365 and -3 becomes 0, each with a warning; a
  // value within the bounds passes unreported.
  const int clamped = std::clamp(value, low, high);
  if (clamped != value) {
    JV_NotificationController::instance().LogWarning(
        fmt::format("{} {} is out of range; {} is used", what, value, clamped));
  }
  return clamped;
}

int Clamped(RCJorvaneInternal key, int value, int low, int high) {
  return Clamped(EnumName(key), value, low, high);
}

// An interval comes some days after the one before it: a served count below none or beyond a year
// is damage, and left as it is it would overflow the day count.
std::map<std::string, NotificationSchedule> WithDaysInRange(
    std::map<std::string, NotificationSchedule> schedules) {
  for (auto& [segment, schedule] : schedules) {
    for (NotificationInterval& interval : schedule.intervals) {
      interval.daysAfter = Clamped(
          fmt::format("{} {} daysAfter", EnumName(RCJorvaneInternal::RCJV_NOTIF_SEGMENTS), segment),
          interval.daysAfter, 0, kLongestRepeatDays);
    }
  }
  return schedules;
}

int RemoteNumber(RCJorvaneInternal key) {
  // The key's own text is its built-in value and must be a number, as value() throws on an empty
  // result.
  return RemoteConfig::GetRCValueForGeneric(key, ParseInt(GetStringValue(key)).value());
}

// A text or a text key, in which {0} is the game's name and {1} its kind.
std::string TranslateNotificationText(std::string_view source) {
  const auto& settings = JV_GameSettings::Get();
  const std::vector<std::string> arguments{
      settings.gameName(), JV_LocalizationController::GetString(settings.gameTypeKey)};
  // Trimmed first, since a leading space would hide the prefix that marks a text key.
  std::string text(Trim(source));
  if (text.starts_with("GM_") || text.starts_with("JV_")) {
    text = JV_LocalizationController::GetString(text, arguments);
  }
  // Plain texts get their arguments here; a text found by key was already given them above.
  // Keywords come last, so braces in their replacements are not taken for placeholders.
  return Common::ReplaceLocalKeywords(CompositeFormat(text, arguments));
}

}  // namespace

// An empty text, "null" and unreadable JSON all lead to the built-in schedules, the last with a
// logged exception. Only served schedules have their days clamped; the built-in ones are used as
// they stand.
std::map<std::string, NotificationSchedule>
JV_NotificationController::notificationSegmentSchedules() {
  using Schedules = std::map<std::string, NotificationSchedule>;
  constexpr auto kKey = RCJorvaneInternal::RCJV_NOTIF_SEGMENTS;
  const auto builtIn = [&] { return FromJsonText<Schedules>(GetStringValue(kKey)); };
  const std::string text = RemoteConfig::GetRCValue(kKey);
  if (text.empty()) return builtIn();
  try {
    // "null" says no more than an empty text.
    if (auto schedules = FromJsonText<std::optional<Schedules>>(text)) {
      return WithDaysInRange(std::move(*schedules));
    }
    return builtIn();
  } catch (const JsonError& error) {
    instance().LogException(std::runtime_error(
        CompositeFormat("Trying to deserialize notificationScheduleSegments : {0}", error.what())));
    return builtIn();
  }
}

// A served "200" is cut to 168 and "-1" raised to 0, while a text that does not convert is logged
// and gives way to the built-in number.
int JV_NotificationController::minHoursThreshold() {
  constexpr auto kKey = RCJorvaneInternal::RCJV_NOTIF_MIN_HOURS_INTERVAL;
  const int builtIn = ParseInt(GetStringValue(kKey)).value();
  const std::string text = RemoteConfig::GetRCValue(kKey);
  if (text.empty()) return builtIn;
  if (const auto hours = RemoteConfig::Convert<int>(text)) {
    return Clamped(kKey, *hours, 0, kMostHoursAhead);
  }
  instance().LogError("Trying to deserialize RCJV_NOTIF_MIN_HOURS_INTERVAL");
  instance().LogException(std::invalid_argument(fmt::format("\"{}\" is no number of hours", text)));
  return builtIn;
}

int JV_NotificationController::repeatIntervalLimit() {
  constexpr auto kKey = RCJorvaneInternal::RCJV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT;
  return Clamped(kKey, RemoteNumber(kKey), 0, kLongestRepeatDays);
}

NotificationSchedule JV_NotificationController::GetSchedule(PWK_Lifecycle lifecycle) {
  const auto schedules = notificationSegmentSchedules();
  if (const auto found = schedules.find(EnumName(lifecycle)); found != schedules.end()) {
    return found->second;
  }
  // Under ApplySchedule this is caught and logged, so a segment without a schedule leaves the
  // earlier notifications in place.
  throw std::out_of_range("Notification schedule does not include segment: " + EnumName(lifecycle));
}

NotificationSchedule JV_NotificationController::currentSchedule() {
  return GetSchedule(UserData::userStats().playerLifecycle());
}

NotificationPreference JV_NotificationController::currentNotificationPreference() {
  return UserData::preferences().notificationSettings.notificationPreference;
}

Task<> JV_NotificationController::InitializeRequirements() {
  // The scheduler comes first: the focus handler tests for it and ApplySchedule uses it. The pool
  // is filled before the triggers are set, as each schedule draws its texts from it.
  notificationScheduler_.emplace(assignAndroidChannels);
  if (forceFallback) {
    notificationsPool_.UpdateNotificationCategoriesWithFallback();
  } else {
    notificationsPool_.Restore();
  }
  SubscribeToTriggers();
  // This task and the refresh below are not awaited, so initialization does not wait for
  // Firestore.
  if (!forceFallback) TryToUpdatePoolFromFirebase();
  StartNotificationRefresh(kRefreshSeconds);
  return {};
}

void JV_NotificationController::SubscribeToTriggers() {
  // Triggers that come earlier are dropped by ApplySchedule, and this one makes up for them.
  OnInitialized.Subscribe(*this, [this] { ApplySchedule("OnInitialize", true); });
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this, [this] {
    // Only the first activated fetch triggers a schedule; later values are picked up by whichever
    // trigger comes next.
    JV_RemoteConfigController::OnFetchActivated.Unsubscribe(*this);
    ApplySchedule("Fetch Activated", true);
  });
  // Not forced: this and the settings trigger act only if the compared facts have really changed.
  UserStatistics::OnPlayerSegmentChanged.Subscribe(
      *this, [this](auto...) { ApplySchedule("Player Segment changed", false); });
  UserPreferences::OnNotificationsSettingsChanged.Subscribe(
      *this, [this] { ApplySchedule("Notification Settings", false); });
}

Task<> JV_NotificationController::TryToUpdatePoolFromFirebase() {
  co_await WaitUntil([] { return JV_FirestoreController::instance().IsInitialized(); });
  Log("Updating Firestore Categories");
  try {
    if (co_await notificationsPool_.UpdateNotificationCategoriesFromFirestore()) {
      ApplySchedule("Firestore update", true);
    }
  } catch (const std::exception& error) {
    LogError("Trying to Update notifications from firestore");
    LogException(error);
  }
}

Task<> JV_NotificationController::StartNotificationRefresh(int seconds) {
  for (;;) {
    co_await RealDelay(seconds);
    // Forced, because the passing of time is not among the facts that ApplySchedule compares.
    ApplySchedule(fmt::format("Timeout limit: {}s", seconds), true);
  }
}

void JV_NotificationController::OnApplicationFocus(bool hasFocus) {
  // The focus event can come before initialization has created the scheduler.
  if (!notificationScheduler_) return;
  notificationScheduler_->OnApplicationFocus(hasFocus);
  if (hasFocus) ApplySchedule("OnApplicationFocus", true);
}

void JV_NotificationController::OnApplicationQuit() {
  UserStatistics::OnPlayerSegmentChanged.Unsubscribe(*this);
  UserPreferences::OnNotificationsSettingsChanged.Unsubscribe(*this);
}

void JV_NotificationController::ApplySchedule(const std::string& reasonForApplying,
                                              bool forceUpdate) {
  if (!IsInitialized()) return;
  const Facts facts{UserData::userStats().playerLifecycle(),
                    UserData::preferences().notificationSettings.pushNotificationsConsent,
                    currentNotificationPreference()};
  try {
    // A player who has said no needs no schedule, and must not be held up by a faulty one.
    const auto schedule = facts.optIn == true ? std::optional(currentSchedule()) : std::nullopt;
    // The order of the operands matters: the exchange runs on forced calls too, so the facts stay
    // current for the next unforced one. A faulty schedule has thrown before this point, which
    // leaves the old facts in place and lets the next trigger try again.
    if (std::exchange(lastApplied_, facts) == facts && !forceUpdate) return;

    Log("Applying schedule on " + reasonForApplying);
    if (!schedule) return notificationScheduler_->CancelAllNotifications(reasonForApplying);
    // Channels go first, because Android does not show a notification whose channel does not
    // exist.
    if (assignAndroidChannels) RegisterCategoryChannels();
    notificationScheduler_->ScheduleNotifications(GetPendingNotifications(*schedule),
                                                  reasonForApplying);
  } catch (const std::exception& error) {
    LogException(error);
  }
}

void JV_NotificationController::RegisterCategoryChannels() {
  std::vector<JV_NotificationChannel> channels;
  for (const JV_NotificationRemote& entry : notificationsPool_.entries()) {
    // The category name fills all three values. Entries that share a category repeat the same
    // channel.
    channels.push_back({entry.categoryName, entry.categoryName, entry.categoryName});
  }
  notificationScheduler_->RegisterNotificationChannels(channels);
}

std::vector<PendingNotification> JV_NotificationController::GetPendingNotifications(
    const NotificationSchedule& schedule) {
  // Each slot's text is chosen before its time, and a slot without one is left out.
  std::vector<JV_NotificationRemote*> entries;
  // A false result adds nothing to entries and leaves the slot out, which keeps entries[i] and
  // slots[i] a pair: picks of yes, no, yes give two of each. The pointers refer into the pool, so
  // its entries must not be replaced before the loop below has ended.
  const auto pick = [&](const std::vector<std::string>& categories) {
    JV_NotificationRemote* entry = notificationsPool_.Pick(categories);
    if (!entry) {
      LogException(std::runtime_error(
          fmt::format("Notifications pool is empty: {}", fmt::join(categories, ", "))));
      return false;
    }
    entries.push_back(entry);
    return true;
  };
  const auto slots = ExpandSchedule(schedule, currentNotificationPreference(), minHoursThreshold(),
                                    repeatIntervalLimit(), pick);

  std::vector<PendingNotification> list;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // An empty result drops this one slot, and the others go on.
    if (auto pending = GetPendingNotification(*entries[i], slots[i].when)) {
      list.push_back(std::move(*pending));
    }
  }
  return list;
}

std::optional<PendingNotification> JV_NotificationController::GetPendingNotification(
    JV_NotificationRemote& entry, DateTime when) {
  // In place: for the rest of this run, the entry keeps the texts of its first pick.
  for (std::string* text : {&entry.title, &entry.subtitle, &entry.body}) {
    *text = TranslateNotificationText(*text);
  }
  return notificationScheduler_->ConvertToPendingNotification(
      entry, PaletteColor(JV_Color::primary), when,
      JV_NotificationSettingsScriptable::smallIconName,
      JV_NotificationSettingsScriptable::largeIconName);
}

}  // namespace Jorvane
