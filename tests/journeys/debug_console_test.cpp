#include <gmock/gmock.h>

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

TEST_F(DebugConsoleJourney, NothingIsScheduledWithoutPushConsent) {
  Launch();
  WaitFor("Play");
  Relaunch(std::chrono::hours(30));
  WaitFor("Play");
  const Json phone = ParseJson(ReadFile(DataFolder() / "backend" / "notifications.json"));
  EXPECT_TRUE(phone["channels"].contains("Default"));
  EXPECT_TRUE(phone["scheduled"].empty());
  EXPECT_TRUE(phone["tray"].empty());
  EXPECT_EQ(CountLogged("Displayed and Scheduled Notifications cleared"), 2);
}

}  // namespace
}  // namespace Jorvane
