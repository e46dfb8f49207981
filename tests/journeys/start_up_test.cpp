#include <chrono>
#include <string_view>

#include <gmock/gmock.h>

#include "support/journey.h"

namespace Jorvane {
namespace {

class StartUp : public Journey {
 protected:
  std::string AppState() { return State()["appState"]; }
};

// Nothing that the start-up waits for needs the network, and a returning player comes back to
// the home screen as a new one reaches it.
TEST_F(StartUp, OpensTheHomeScreenFromEmptyAndUsedDataOnlineAndOffline) {
  for (const bool offline : {false, true}) {
    SCOPED_TRACE(offline ? "offline" : "online");
    std::vector<std::string> flags{"--data", Scratch(offline ? "offline" : "online").string()};
    if (offline) {
      flags.emplace_back("--offline");
      // Every service that needs the network says that it could not reach it, and the start-up
      // goes on without it.
      for (const char* part : {"nternet connection", "Fetch encountered an error",
                               "Trying to Update notifications from firestore"}) {
        ExpectError(part);
      }
    }
    Launch(flags);
    WaitFor("Play", 5);
    EXPECT_EQ(AppState(), "HomeState");
    Relaunch();
    WaitFor("Play", 5);
    EXPECT_EQ(AppState(), "HomeState");
    EXPECT_EQ(CountLogged("Populating User Data File with default values"), offline ? 2 : 1);
  }
}

TEST_F(StartUp, AfterAConsentWithdrawalTheLoadingStepsRunOnceAndRegisterNothingTwice) {
  Serve("remote_config.json", R"({"RCJV_SURVEYS_CONFIG": {"Configs": [{
      "Condition": {"TriggerLocation": "ROUND_END", "ConditionType": "NONE"},
      "SurveyId": "first_days", "Probability": 100}]}})");
  Launch();
  Tap("Menu");
  Tap("About");
  Tap("WithdrawConsent");
  Tap("btnYes");
  // This run's open has just been counted, so the loading screen leads straight to the table.
  WaitUntil([&] { return AppState() == "GameplayState"; }, 10);
  Wait(1);
  EXPECT_EQ(CountLogged("LoadingState : Enter"), 2);
  EXPECT_EQ(CountLogged("GameplayState : Enter"), 1) << "one pass, one decision";
  EXPECT_EQ(CountLogged("Condition registered for survey first_days"), 1);
}

// A player who comes back soon goes on with the game at once; one who was away for longer than
// remote config says sees the home screen first, unless remote config has switched it off.
TEST_F(StartUp, ComingBackLeadsToTheTableOrTheHomeScreenByTheTimeAway) {
  const struct {
    const char* config;
    const char* state;
  } kCases[] = {
      {R"({"RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES": "45"})", "GameplayState"},
      {R"({"RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES": "10"})", "HomeState"},
      {R"({"RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES": "10", "RCJV_HOME_ENABLED": "false"})",
       "GameplayState"},
  };
  Launch();
  WaitFor("Play", 5);
  for (const auto& [config, state] : kCases) {
    SCOPED_TRACE(config);
    Serve("remote_config.json", config);
    Relaunch(std::chrono::minutes(30));
    WaitUntil([&] { return AppState() == state; }, 5);
    WaitFor(state == std::string_view("HomeState") ? "Play" : "SeeCards", 5);
  }
}

}  // namespace
}  // namespace Jorvane
