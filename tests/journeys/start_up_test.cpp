#include <chrono>
#include <string_view>

#include <gmock/gmock.h>

#include "support/journey.h"

namespace Jorvane {
namespace {

class StartUp : public Journey {
 protected:
  std::string AppState() { return State()["appState"]; }

  // The catalogs that PlayFab was asked for, over all launches.
  std::vector<std::string> Catalogs() const {
    std::vector<std::string> versions;
    for (const Json& call : Calls("playfab", "GetCatalogItems")) {
      versions.push_back(call["args"]["CatalogVersion"]);
    }
    return versions;
  }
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

// PlayFab loads the catalog that remote config names as soon as it has logged in, which may be
// before remote config has started, and keeps it for the run. A catalog served from now on is
// fetched in the next launch, which may have loaded its catalog by then, and is asked for in the
// launch after that at the latest.
TEST_F(StartUp, PlayFabLoadsTheCatalogThatRemoteConfigNames) {
  const auto launch = [&](std::size_t requests) {
    Launch();
    WaitFor("Play|SeeCards", 10);  // the start-up has ended
    WaitUntil([&] { return Catalogs().size() == requests; }, 10);
    Quit();
  };
  launch(1);
  EXPECT_THAT(Catalogs(), testing::ElementsAre("Main"));

  Serve("playfab/catalogs/Holiday.json",
        R"([{"ItemId": "gems_video", "ItemClass": "JV_StoreItem_RewardedVideo"}])");
  Serve("remote_config.json", R"({"RCJV_PLAYFAB_CATALOG_ID": "Holiday"})");
  launch(2);
  launch(3);
  EXPECT_THAT(Catalogs(), testing::ElementsAre("Main", testing::_, "Holiday"));
}

}  // namespace
}  // namespace Jorvane
