#include <algorithm>

#include <gmock/gmock.h>

#include "platform/formats/date_time_text.h"
#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

// The driver's device.
constexpr char kDeviceId[] = "51a7ed0de71ce0000000000000000001";

class DebugConsoleJourney : public Journey {
 protected:
  bool ConsoleOpen() { return Shows("Debug console"); }

  // Seven quick taps on the spot beside the logo.
  void TapTheSecretSpot() {
    const std::vector<Json> spot = Nodes("SecretSpot");
    ASSERT_EQ(spot.size(), 1);
    const Json rect = spot.front()["rect"];
    const int x = rect[0].get<int>() + rect[2].get<int>() / 2;
    const int y = rect[1].get<int>() + rect[3].get<int>() / 2;
    for (int i = 0; i < 7; ++i) {
      Do(fmt::format("tap {} {}", x, y));
      Wait(0.1);
    }
    Wait(1);
  }

  void ListDevices(std::string_view ids) {
    Serve("firestore/devices/dev_devices.json", fmt::format(R"({{"device_ids": {}}})", ids));
  }
};

TEST_F(DebugConsoleJourney, OnAnUnlistedDeviceTheGestureOpensNothing) {
  ListDevices(R"(["51A7ED0DE71CE0000000000000000001", 7])");
  Launch();
  WaitFor("Play");
  Wait(2);
  EXPECT_FALSE(ConsoleOpen());
  TapTheSecretSpot();
  EXPECT_FALSE(ConsoleOpen());
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(DebugConsoleJourney, OnAListedDeviceItOpensByItselfAndAgainByTheGesture) {
  ListDevices(fmt::format(R"(["another", "{}"])", kDeviceId));
  Launch();
  WaitUntil([&] { return ConsoleOpen(); }, 20);
  EXPECT_TRUE(Shows("SEG:[Install | Not_Engaged]"));
  Tap("Close");
  Wait(1);
  EXPECT_FALSE(ConsoleOpen());
  EXPECT_TRUE(CanTap("Play"));

  TapTheSecretSpot();
  EXPECT_TRUE(ConsoleOpen());
}

TEST_F(DebugConsoleJourney, ADevelopmentBuildOpensItOnAnyDevice) {
  Launch({"--debug-build"});
  WaitUntil([&] { return ConsoleOpen(); }, 20);
  // What start-up logged is there, and the reminders were cleared for want of consent.
  Tap("Filter");
  Do("type FirestoreController : Initialized");
  Wait(0.5);
  EXPECT_TRUE(Shows("[GAME] JV_FirestoreController : Initialized"));
  EXPECT_FALSE(Shows("JV_RemoteConfigController"));
  Tap("Tab4");
  EXPECT_TRUE(Shows("[OnInitialize] Applying schedule for Install, on Afternoon"));
  EXPECT_TRUE(Shows("CLEARED"));
  ExpectSoundLayout();
}

TEST_F(DebugConsoleJourney, EveryPageFitsEveryScreen) {
  for (std::vector<std::string> flags : kScreens) {
    flags.insert(flags.end(), {"--debug-build", "--locale", "de-DE"});
    Launch(flags);
    WaitUntil([&] { return Shows("Debug-Konsole"); }, 20);
    for (int page = 0; page < 5; ++page) {
      Tap(fmt::format("Tab{}", page));
      ExpectSoundLayout();
    }
  }
}

// A new player is opted in to reminders on the home screen.
TEST_F(DebugConsoleJourney, TheBuiltInScheduleRunsOnTheSimulatedClock) {
  const auto phone = [&] {
    return ParseJson(ReadFile(DataFolder() / "backend" / "notifications.json"));
  };
  const auto scheduledDays = [&](const DateTime& today) {
    std::vector<int> days;
    const Json state = phone();
    for (const Json& sent : state["scheduled"]) {
      const DateTime when =
          ParseDateTime(sent["notification"]["fireTime"].get<std::string>()).value();
      days.push_back(static_cast<int>((when.Day() - today.Day()).count()));
      EXPECT_GE(when.TimeOfDay(), std::chrono::hours(14) + std::chrono::minutes(30));
      EXPECT_LT(when.TimeOfDay(), std::chrono::hours(17) + std::chrono::minutes(30));
    }
    return days;
  };

  // At eight in the evening, today's afternoon is too near: the schedule starts tomorrow, and its
  // last interval of five days repeats up to ninety days ahead.
  const DateTime start = *ParseDateTime("2026-03-14T20:00:00Z");
  Launch({"--now", "2026-03-14T20:00:00"});
  WaitFor("Play");
  Wait(1);
  std::vector<int> expected{1, 2, 3, 5, 8, 11, 16};
  while (expected.back() + 5 <= 90) expected.push_back(expected.back() + 5);
  EXPECT_EQ(scheduledDays(start), expected);
  EXPECT_TRUE(phone()["channels"].contains("Default"));

  // Two days later the first two have reached the tray, and the player comes back through the
  // newest. Every application of the schedule empties the tray.
  Serve("notifications.json", R"({"openFromTray": true})");
  Relaunch(std::chrono::hours(48));
  if (WaitFor("Play|btnCollect") == "btnCollect") Tap("btnCollect");
  WaitFor("Play");
  Wait(1);
  const std::vector<Json> events = Calls("firebase_analytics", "LogEvent");
  EXPECT_TRUE(std::ranges::any_of(events, [](const Json& event) {
    return event["args"]["name"] == "opened_through_notification";
  }));
  EXPECT_EQ(CountLogged("App opened through notification"), 1);
  EXPECT_TRUE(phone()["tray"].empty());
  EXPECT_EQ(scheduledDays(start + std::chrono::hours(48)).front(), 1);
}

TEST_F(DebugConsoleJourney, NothingIsScheduledWithoutPushConsent) {
  const auto scheduled = [&] {
    return ParseJson(ReadFile(DataFolder() / "backend" / "notifications.json"))["scheduled"].size();
  };
  const auto switchReminders = [&] {
    Tap("Menu");
    Tap("GeneralSettings");
    Wait(1);
    Tap("notifEnabled");
    Tap("Close");
    Wait(1);
  };
  Launch();
  WaitFor("Play");
  Wait(1);
  ASSERT_EQ(scheduled(), 21);

  switchReminders();
  EXPECT_EQ(scheduled(), 0);
  // A new day brings none back.
  Relaunch(std::chrono::hours(30));
  if (WaitFor("Play|btnCollect") == "btnCollect") Tap("btnCollect");
  WaitFor("Play");
  Wait(1);
  EXPECT_EQ(scheduled(), 0);
  EXPECT_GE(CountLogged("Displayed and Scheduled Notifications cleared"), 3);

  switchReminders();
  EXPECT_GT(scheduled(), 0);
}

}  // namespace
}  // namespace Jorvane
