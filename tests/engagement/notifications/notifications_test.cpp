/*
 * Runs the notification controller against served remote config and Firestore documents and reads
 * what ends up on an emulated Android notification centre. A test serves its documents first and
 * then calls `Start`, because the services read them while they initialise; after that it changes
 * preferences, the segment or the clock and looks at the phone's state again. Expected days are
 * counted from the fixture's evening clock, which decides whether a slot for the same day still
 * stands. Some tests go round the controller and exercise the channel, entry, pool and platform
 * types directly.
 */
#include "content/localization/localization_controller.h"
#include "engagement/firebase/auth_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/notifications/android_notifications.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/game_time.h"
#include "platform/local/local_notifications.h"
#include "platform/sdk/registry.h"
#include "support/backend_fixture.h"
#include "ui/palette/color_palette.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using namespace std::chrono_literals;
using enum NotificationPreference;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts calendar days, not spans of 24 hours: seen from 20:00, 08:30 the next morning is only
// 12.5 hours off and still gives 1.
int DaysAhead(DateTime time) {
  return static_cast<int>((time.Day() - Time::Now().Day()).count());
}

// It is 20:00.
struct NotificationsTest : BackendTest {
  // 18:00 UTC plus the offset of two hours is the local 20:00. Only the evening window is still
  // open then, and its rest lies within the twelve-hour threshold, so a first slot of 0 days moves
  // to tomorrow whatever the preference.
  NotificationsTest()
      : BackendTest({.utcNow = DateTime::Of(2026, 3, 14, 18, 0, 0), .utcOffset = 2h}) {}

  // Consent and preference are set after the user data exists and before the controller
  // initialises, so that its first scheduling pass already sees them. An omitted preference leaves
  // the one the user data starts with.
  void Start(std::optional<bool> consent = true,
             std::optional<NotificationPreference> preference = std::nullopt) {
    UserData::InitUserData();
    UserData::preferences().notificationSettings.pushNotificationsConsent = consent;
    if (preference)
      UserData::preferences().notificationSettings.notificationPreference = *preference;
    Await(JV_LocalizationController::instance().InitializeService());
    Await(JV_RemoteConfigController::instance().InitializeService());
    Await(JV_FirebaseAuthController::instance().InitializeService());
    Await(JV_FirestoreController::instance().InitializeService());
    Await(controller.InitializeService());
    RunFor(1);
  }

  // Replaces the whole remote config, so "Install" is then the one segment with a schedule. The
  // doubled braces are `fmt` escapes for single ones; `install` goes in as raw JSON.
  void ServeSchedule(std::string_view install) {
    Serve("remote_config.json",
          fmt::format(R"({{"RCJV_NOTIF_SEGMENTS": {{"Install": {{"intervals": {}}}}}}})", install));
  }
  // The path below the category mirrors Firestore's nesting: "A" is the category document,
  // "A/notifications/on" a document in its subcollection.
  void ServeCategory(const std::string& path, std::string_view fields) {
    Serve("firestore/notification_categories/" + path + ".json", fields);
  }

  // Hands out a reference to the live state, so each call sees the latest changes. The cast throws
  // `std::bad_cast` if the registered centre is not the local one.
  static const local::LocalNotifications::State& Phone() {
    return dynamic_cast<local::LocalNotifications&>(sdk::Get<sdk::AndroidNotificationCenter>())
        .GetState();
  }
  // Keeps the order of the phone's list; the tests read `front()` as the first delivery and
  // `back()` as the last.
  static std::vector<int> ScheduledDays() {
    std::vector<int> days;
    for (const auto& sent : Phone().scheduled)
      days.push_back(DaysAhead(sent.notification.fireTime));
    return days;
  }

  JV_NotificationController& controller = JV_NotificationController::instance();
};

TEST_F(NotificationsTest, TheBuiltInSchedulesRepeatTheirLastIntervalUpToNinetyDays) {
  using enum PWK_Lifecycle;
  // Each row lists the days up to the end of the segment's own intervals; the loop below appends
  // the repeats. Intervals add up, so the days are running totals, not gaps.
  const struct {
    PWK_Lifecycle segment;
    NotificationPreference preference;
    std::vector<int> days;
  } cases[] = {
      {Install, Evening, {0, 1, 2, 4, 7, 10, 15}},
      {Install, Morning, {1, 2, 3, 5, 8, 11, 16}},  // today's would come within twelve hours
      {New_User, Afternoon, {1, 2, 3, 5, 8, 11, 16}},
      {User_New, Morning, {1, 3, 6, 11}},
      {User_M1, Midday, {2, 4, 7, 12}},
      {User_Retained, Evening, {3, 6, 11}},
      {User_Resurrected, Undefined, {1, 3, 6, 11}},
  };
  // Moves the clock to 06:00. The evening window opens 13 hours later, so its slot for today
  // stands, while morning and afternoon begin in less than twelve hours and their whole series
  // shifts by a day: 0, 1, 2, 4 becomes 1, 2, 3, 5.
  SkipTime(10h);
  RunFrames();
  // The last interval is five days in each of these segments. From 15 the repeats run 20, 25 and
  // so on to 90, which is still included; from 16 they end at 86, since 91 is past the limit.
  for (auto [segment, preference, expected] : cases) {
    while (expected.back() + 5 <= 90) expected.push_back(expected.back() + 5);
    std::vector<int> days;
    for (const auto& slot :
         ExpandSchedule(JV_NotificationController::GetSchedule(segment), preference,
                        JV_NotificationController::minHoursThreshold(),
                        JV_NotificationController::repeatIntervalLimit())) {
      days.push_back(DaysAhead(slot.when));
    }
    EXPECT_EQ(days, expected) << EnumName(segment);
  }
  // A last interval of 0 days would never get nearer to the limit of 90, so it must not be
  // repeated: two intervals give two slots.
  EXPECT_EQ(ExpandSchedule({{{3, "A"}, {0, "B"}}}, Morning, 12, 90).size(), 2);
}

// The upper end of a window is exclusive: the morning runs from 08:30 to 10:30 and its last minute
// is 10:29. `Undefined` shares the afternoon's window.
TEST_F(NotificationsTest, TimesFillThePreferredWindow) {
  const struct {
    NotificationPreference preference;
    TimeSpan first, last;
  } cases[] = {{Morning, 8h + 30min, 10h + 29min},
               {Midday, 12h, 13h + 29min},
               {Afternoon, 14h + 30min, 17h + 29min},
               {Undefined, 14h + 30min, 17h + 29min},
               {Evening, 19h, 20h + 59min}};
  for (const auto& c : cases) {
    std::set<TimeSpan> times;
    // The check needs both the first and the last minute to be drawn. The widest window has 180
    // minutes, so with evenly spread draws 3000 tries miss a given one with a chance of about 6 in
    // 100 million.
    for (int i = 0; i < 3000; ++i)
      times.insert(CalculateDeliveryDateTime(1, c.preference).TimeOfDay());
    EXPECT_EQ(*times.begin(), c.first);
    EXPECT_EQ(*times.rbegin(), c.last);
  }
}

// Consent that was never given counts as refused, and regaining focus does not get round it.
// Opting in schedules at once, without waiting for a frame.
TEST_F(NotificationsTest, NothingIsScheduledWithoutPushConsent) {
  Start(std::nullopt);
  controller.OnApplicationFocus(true);
  EXPECT_THAT(Phone().scheduled, IsEmpty());

  UserData::preferences().ToggleNotificationsOptIn(true);
  // The built-in Install days from 20:00 are 1, 2, 3, 5, 8, 11 and 16, then every fifth day to 86:
  // 7 + 14 = 21.
  EXPECT_EQ(Phone().scheduled.size(), 21);
  RunFrames();
  // Two days on, the slots of days 1 and 2 have fallen due, which makes two in the tray. Opting
  // out must take back those already shown as well as those still to come.
  SkipTime(48h);
  RestartServices();
  EXPECT_EQ(Phone().tray.size(), 2);
  UserData::preferences().ToggleNotificationsOptIn(false);
  EXPECT_THAT(Phone().scheduled, IsEmpty());
  EXPECT_THAT(Phone().tray, IsEmpty());
}

// Collects the reason of each pass that scheduled something. The final list is exact, so a call
// that adds no entry, such as the unforced one with nothing changed, is checked by its absence.
TEST_F(NotificationsTest, ReappliesWhenSomethingChangedOrWhenForced) {
  std::vector<std::string> reasons;
  JV_NotificationScheduler::OnNotificationsScheduled.Subscribe(
      [&](const auto& list, const auto& reason) {
        if (!list.empty()) reasons.push_back(reason);
      });
  // Even a forced call does nothing before the service is initialised.
  controller.ApplySchedule("too early", true);
  Start();
  controller.ApplySchedule("nothing changed", false);
  // The change of engagement adds no reason of its own. The lifecycle change does, and the first
  // day becomes 3, the first interval of `User_Retained`.
  UserData::userStats().SetPlayerEngagement(PWK_Engagement::Engaged);
  UserData::userStats().SetPlayerLifecycle(PWK_Lifecycle::User_Retained);
  EXPECT_EQ(ScheduledDays().front(), 3);
  UserData::preferences().ChangeNotificationPreference("Evening");
  controller.OnApplicationFocus(false);
  controller.OnApplicationFocus(true);
  RunFor(3600);
  EXPECT_THAT(reasons,
              ElementsAre("OnInitialize", "Player Segment changed", "Notification Settings",
                          "OnApplicationFocus", "Timeout limit: 3600s"));
}

// One interval of a day gives ninety slots drawn from the four categories, enough for all eight
// shipped titles to turn up.
TEST_F(NotificationsTest, EveryShippedReminderHasItsTexts) {
  ServeSchedule(R"([{"daysAfter": 1, "categories": "A,B,C,D"}])");
  Start();
  std::set<std::string> titles;
  for (const auto& [id, channel, notification] : Phone().scheduled) {
    titles.insert(notification.title);
    // An underscore would betray a localization key that was shown instead of its text, and a
    // brace or bracket a placeholder that was not filled in.
    EXPECT_EQ((notification.title + notification.text).find_first_of("_{["), std::string::npos)
        << notification.text;
    EXPECT_EQ(channel, "Default");
    EXPECT_EQ(notification.smallIcon, "applaunchicon_smallnotifandroid");
    EXPECT_EQ(notification.color, "#" + PaletteColor(JV_Color::primary).ToHexRgba());
  }
  EXPECT_EQ(titles.size(), 8);
}

// A slot without a matching text is dropped, but its days still count: 2 + 50 = 52. The next
// repeat would be day 102, past the limit of 90, so a single slot is left.
TEST_F(NotificationsTest, AFaultyScheduleSkipsASlotOrLeavesWhatWasScheduled) {
  ServeSchedule(
      R"([{"daysAfter": 2, "categories": "X, A"}, {"daysAfter": 50, "categories": "A"}])");
  // Categories are split at the comma and not trimmed, hence the two spaces: " A" does not match
  // the category "A".
  ExpectError("Notifications pool is empty: X,  A");
  Start();
  EXPECT_THAT(ScheduledDays(), ElementsAre(52));

  // A segment that the served config lacks is reported and leaves the earlier schedule in place.
  // Opting out still clears it.
  ExpectError("Notification schedule does not include segment: New_User");
  UserData::userStats().SetPlayerLifecycle(PWK_Lifecycle::New_User);
  EXPECT_THAT(ScheduledDays(), ElementsAre(52));
  UserData::preferences().ToggleNotificationsOptIn(false);
  EXPECT_THAT(ScheduledDays(), IsEmpty());
}

TEST_F(NotificationsTest, AFirstIntervalWithoutTextsMovesNothingOn) {
  // Tomorrow morning is far enough ahead, so only the first slot, which has no text, would move.
  ServeSchedule(R"([{"daysAfter": 0, "categories": "X"}, {"daysAfter": 1, "categories": "A"}])");
  ExpectError("Notifications pool is empty: X");
  Start(true, Morning);
  // Had the empty slot counted, the series would have run from 2 to 90 with 89 slots; unmoved it
  // runs from 1 to 90.
  EXPECT_EQ(ScheduledDays().front(), 1);
  EXPECT_EQ(ScheduledDays().size(), 90);
}

// Each value falls back by itself and neither stops the service from starting. The bad hours are
// reported twice, once as a failed deserialization and once with the text that was served.
TEST_F(NotificationsTest, UnreadableRemoteValuesGiveWayToTheBuiltInOnes) {
  Serve("remote_config.json",
        R"({"RCJV_NOTIF_SEGMENTS": "{not json", "RCJV_NOTIF_MIN_HOURS_INTERVAL": "soon"})");
  ExpectError("Trying to deserialize notificationScheduleSegments");
  ExpectError("Trying to deserialize RCJV_NOTIF_MIN_HOURS_INTERVAL");
  ExpectError("\"soon\" is no number of hours");
  Start();
  EXPECT_EQ(Phone().scheduled.size(), 21);
}

TEST_F(NotificationsTest, ANullScheduleIsTheBuiltInOneAndNumbersOutOfRangeAreClamped) {
  Serve("remote_config.json", R"({"RCJV_NOTIF_SEGMENTS": "null",
                                  "RCJV_NOTIF_MIN_HOURS_INTERVAL": "2147483647",
                                  "RCJV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT": "2147483647"})");
  Start(true, Morning);
  // A week ahead moves the first one on by a day, and the last interval repeats for a year.
  EXPECT_EQ(ScheduledDays().front(), 1);
  // With the limit clamped to 365 days the repeats go on from 16 in steps of five: 16 + 69 * 5 =
  // 361, and 366 would be too far.
  EXPECT_EQ(ScheduledDays().back(), 361);
  EXPECT_EQ(CountLogged("is out of range"), 2);
}

TEST_F(NotificationsTest, AServedIntervalTakesNoneToAYearOfDays) {
  ServeSchedule(R"([{"daysAfter": -2147483648, "categories": "A"},
                    {"daysAfter": 2147483647, "categories": "A"},
                    {"daysAfter": 2147483647, "categories": "A"}])");
  // The intervals are clamped to 0, 365 and 365, and the move to tomorrow makes that 1, 366 and
  // 731. The limit of ninety days ends the repeats only; intervals that are listed are kept
  // however far they reach.
  Start(true, Morning);
  // The first one moves on to tomorrow morning, as a first of no days does.
  EXPECT_THAT(ScheduledDays(), ElementsAre(1, 366, 731));
  EXPECT_EQ(CountLogged("RCJV_NOTIF_SEGMENTS Install daysAfter 2147483647 is out of range; 365"),
            2);
  EXPECT_EQ(CountLogged("daysAfter -2147483648 is out of range; 0 is used"), 1);
}

// Follows the texts from Firestore to the phone, then into a second pool that stands for the next
// launch and has just the stored file to start from.
TEST_F(NotificationsTest, FirestoresActiveTextsReplaceTheShippedOnesForGood) {
  ServeSchedule(R"([{"daysAfter": 1, "categories": "A"}])");
  ServeCategory("A", R"({"categoryName": "News"})");
  // Without an `active` field a notification counts as inactive, so "on" is the one that gets into
  // the pool.
  ServeCategory("A/notifications/off", R"({"title": "Not active"})");
  // The title is trimmed, `{0}` becomes the app's name and the bracketed statistic its value, 0
  // for a new player. There is no body, so the key made from the id, "on_Body", is shown. The
  // six-digit colour gains a full alpha.
  ServeCategory("A/notifications/on", R"({"active": true, "colorHex": "FF0000", "smallIcon": "bell",
                                          "title": " {0}: [Stat.GamesWon] "})");
  // With this set, the channel is named after the category, "News"; the shipped reminders above
  // went out on "Default".
  controller.assignAndroidChannels = true;
  Start();
  ASSERT_EQ(Phone().scheduled.size(), 90);
  for (const auto& [id, channel, notification] : Phone().scheduled) {
    EXPECT_THAT(std::tie(channel, notification.title, notification.text, notification.smallIcon,
                         *notification.color),
                testing::FieldsAre("News", "Sample: 0", "on_Body", "bell", "#FF0000FF"));
  }

  NotificationPool nextLaunch(controller);
  nextLaunch.Restore();
  EXPECT_EQ(nextLaunch.entries().size(), 1);
  // A category without its fields makes the update throw, and the pool must then keep the entries
  // it had instead of ending up empty or half filled.
  ServeCategory("B", "{}");
  EXPECT_ANY_THROW(Await(nextLaunch.UpdateNotificationCategoriesFromFirestore()));
  EXPECT_EQ(nextLaunch.entries().size(), 1);

  // A damaged file is reported and the eight shipped entries take its place.
  WriteFileAtomically(DataFolder() / "NotificationsPool", "damaged");
  ExpectError("JV_NotificationController");
  nextLaunch.Restore();
  EXPECT_EQ(nextLaunch.entries().size(), 8);
}

TEST_F(NotificationsTest, AChannelIsRegisteredWithEveryFieldItWasGiven) {
  using Channel = JV_NotificationChannel;
  Start();
  JV_NotificationScheduler scheduler(false);
  // Every argument of the first channel differs from the default the second one shows, so a field
  // that got lost or swapped appears in the JSON. `NoSound` becomes importance 2 and `Secret`
  // visibility -1.
  scheduler.RegisterNotificationChannels(
      {Channel("Quiet", "Quiet hours", "Only a badge", false, true, false, true,
               Channel::NotificationStyle::NoSound, Channel::PrivacyMode::Secret,
               std::vector<std::int64_t>{250, (std::int64_t{1} << 32) + 100, -1}),
       Channel("Plain", "Plain", "As usual")});
  // Pattern values keep their low 32 bits: 2^32 + 100 arrives as 100, and -1 stays -1.
  EXPECT_EQ(
      ToJsonText(Phone().channels.at("Quiet")),
      R"({"id":"Quiet","name":"Quiet hours","description":"Only a badge","importance":2,)"
      R"("canBypassDnd":true,"canShowBadge":false,"enableLights":true,)"
      R"("enableVibration":false,"lockScreenVisibility":-1,"vibrationPattern":[250,100,-1]})");
  EXPECT_EQ(ToJsonText(Phone().channels.at("Plain")),
            R"({"id":"Plain","name":"Plain","description":"As usual","importance":4,)"
            R"("canBypassDnd":false,"canShowBadge":true,"enableLights":false,)"
            R"("enableVibration":true,"lockScreenVisibility":1,"vibrationPattern":null})");
}

TEST(NotificationRemote, KeepsAColourAsItsEightDigits) {
  // The digits are red, green, blue and alpha. A channel of 0.5 is 127.5 of 255 and rounds up to
  // 128, hence 80.
  const struct {
    Color color;
    const char* hex;
  } cases[] = {{Color::Hex(0xFF0000), "#FF0000FF"},
               {kClear, "#00000000"},
               {Color{0, 0.5f, 1, 0.5f}, "#0080FF80"}};
  for (const auto& c : cases) {
    JV_NotificationRemote entry;
    entry.Set("A", "News", "n1", "Title", "Subtitle", "Body", "bell", "", c.color);
    EXPECT_EQ(entry.colorHex, c.hex);
    EXPECT_EQ(entry.categoryID + entry.id + entry.body + entry.smallIcon, "An1Bodybell");
  }
}

// The return value tells whether the field was there; if it was not, the default is written over
// whatever the variable held.
TEST(NotificationPool, ReadsADocumentsFieldOrElseTheDefault) {
  const sdk::DocumentSnapshot document("n1", ParseJson(R"({"title": "Hello", "days": 3})"));
  std::string text;
  EXPECT_TRUE(NotificationPool::TryGetValueFromFirestoreDocument(document, "title", text,
                                                                 std::string("none")));
  EXPECT_EQ(text, "Hello");
  EXPECT_FALSE(NotificationPool::TryGetValueFromFirestoreDocument(document, "body", text,
                                                                  std::string("none")));
  EXPECT_EQ(text, "none");
  int days = 0;
  EXPECT_TRUE(NotificationPool::TryGetValueFromFirestoreDocument(document, "days", days, -1));
  EXPECT_EQ(days, 3);
  // A field of the wrong type is an error and not a missing field, so the default does not hide
  // it.
  EXPECT_THROW(NotificationPool::TryGetValueFromFirestoreDocument(document, "title", days, -1),
               JsonError);
  // A document without data behaves like one that lacks the field.
  EXPECT_FALSE(NotificationPool::TryGetValueFromFirestoreDocument(
      sdk::DocumentSnapshot("n2", nullptr), "title", days, -1));
  EXPECT_EQ(days, -1);
}

// The group names the channel, and scheduling throws until a channel with that id is registered.
TEST_F(NotificationsTest, ThePhoneKeepsOneNotificationForAnIdAndDeliversItWhenDue) {
  AndroidNotificationsPlatform platform;
  std::vector<std::string> received;
  platform.NotificationReceived.Subscribe(
      [&](const auto& each) { received.push_back(each.title()); });
  const auto notification = platform.CreateNotification();
  notification->SetGroup("X");
  notification->SetDeliveryTime(Time::Now() + 10s);
  EXPECT_ANY_THROW(platform.ScheduleNotification(notification.get()));

  sdk::Get<sdk::AndroidNotificationCenter>().RegisterNotificationChannel({.id = "X"});
  platform.ScheduleNotification(notification.get());
  // Scheduling the same object again keeps its id, so it replaces the first request; two requests
  // would deliver two titles.
  notification->SetTitle("Second thoughts");
  platform.ScheduleNotification(notification.get());
  // Due after ten seconds: nothing has come after 9, and one delivery after 12.
  RunFor(9);
  EXPECT_THAT(received, IsEmpty());
  RunFor(3);
  EXPECT_THAT(received, ElementsAre("Second thoughts"));
  EXPECT_EQ(Phone().tray.size(), 1);
  platform.DismissNotification(*notification->id());
  EXPECT_THAT(Phone().tray, IsEmpty());
}

}  // namespace
}  // namespace Jorvane
