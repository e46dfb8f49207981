#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

class Onboarding : public Journey {
 protected:
  int Sent(std::string_view event) const {
    const auto calls = Calls("firebase_analytics", "LogEvent");
    return static_cast<int>(std::ranges::count_if(
        calls, [&](const Json& call) { return call["args"]["name"] == event; }));
  }
};

TEST_F(Onboarding, WalksANewcomerThroughTheRulesOnceAndOnToTheTable) {
  ServeShowcase();
  Launch();
  WaitFor("LetsPlay");
  EXPECT_EQ(State()["appState"], "GameplayOnboardingState");
  EXPECT_EQ(State()["scene"], "GameplayOnboarding");

  // Left before the end, it comes again.
  Relaunch();
  Tap("LetsPlay");
  Tap("CloseAd");
  WaitFor("SeeCards");
  EXPECT_EQ(State()["appState"], "GameplayState");
  EXPECT_EQ(Sent("onboarding_game_started"), 1);
  EXPECT_EQ(Sent("onboarding_game_ended"), 1);
  EXPECT_EQ(CountLogged("Onboarding GAMEPLAY start"), 2);

  Relaunch();
  Tap("CloseAd");
  WaitFor("Play");
  EXPECT_EQ(State()["appState"], "HomeState");
  Tap("Play");
  WaitFor("CloseAd|SeeCards");
  EXPECT_EQ(CountLogged("Onboarding GAMEPLAY start"), 2);
}

// Whatever the condition, the first game waits for the rules.
TEST_F(Onboarding, ComesBeforeTheFirstGameFromTheHomeScreen) {
  Serve("remote_config.json", R"({"RCJV_ONBOARDING_CONFIG": {"ActiveOnboarding": [{
      "Feature": "GAMEPLAY", "SessionStartCondition": {"TriggerLocation": "ROUND_END",
      "Condition": {"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "3"}}}]}})");
  Launch();
  Tap("Play");
  Tap("LetsPlay");
  WaitFor("SeeCards");
  EXPECT_EQ(State()["appState"], "GameplayState");
  EXPECT_EQ(State()["game"]["scoreCalculator"]["currentRound"], 0);
}

// A tap before the sheet has finished sliding in closes it all the same, and only then does the
// table's scene come. Offline no ad comes in between.
TEST_F(Onboarding, TheWalkThroughLeftWhileItSlidesInLeadsToTheTable) {
  ServeShowcase();
  Launch();
  WaitUntil([&] { return CanTap("LetsPlay"); });
  ExpectError("nternet connection");
  ExpectError("Cannot update user data on firestore");
  Do("network off");
  Do("tap LetsPlay");
  WaitFor("SeeCards");
  EXPECT_EQ(State()["appState"], "GameplayState");
}

TEST_F(Onboarding, FitsEveryScreenInGerman) {
  ServeShowcase();
  for (auto flags : kScreens) {
    flags.insert(flags.end(), {"--locale", "de-DE"});
    Launch(flags);
    WaitFor("LetsPlay");
    ExpectSoundLayout();
  }
}

// With the shipped back end, which onboards nobody.
TEST_F(Onboarding, ConditionsAreTestedAtEachPointOfAGame) {
  const auto triggered = [this](std::string_view location) {
    return CountLogged(fmt::format("JV_Condition : trigger {} location", location));
  };
  Launch();
  WaitFor("Play");
  EXPECT_EQ(triggered("INIT"), 1);
  Tap("Play");
  Tap("SeeCards");
  EXPECT_EQ(triggered("GAME_START"), 1);
  EXPECT_EQ(triggered("ROUND_END"), 0);
  Tap("Bid3");
  Tap("Bid");
  Do("play round");
  EXPECT_EQ(triggered("ROUND_END"), 1);
  // The first round of a game is started with the game.
  EXPECT_EQ(triggered("ROUND_START"), 0);
  Tap("NextRound");
  WaitFor("SeeCards");
  EXPECT_EQ(triggered("ROUND_START"), 1);

  Relaunch();
  Tap("Continue");
  WaitFor("Card|SeeCards|NextRound");
  EXPECT_EQ(triggered("GAME_CONTINUE"), 1);
  EXPECT_EQ(triggered("INIT"), 2);
}

}  // namespace
}  // namespace Jorvane
