#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

class WholeGame : public Journey {
 protected:
  // Plays a round, and returns whether the game goes on. A bid of 13 is soon the end of it.
  bool PlayRound(int bid) {
    Tap("SeeCards");
    Tap(fmt::format("Bid{}", bid));
    Tap("Bid");
    return Do("play round")["prompt"] == "RoundOver";
  }

  // What a hurried player taps, the first that can be tapped: whatever a launch puts in the way, a
  // bid of 13, so that each game is over in a couple of rounds, and New game at its end.
  static constexpr std::array<std::string_view, 15> kHurriedTaps = {
      "CloseAd", "GiveConsent", "btnCollect", "btnOK",    "btnClose", "btnNo", "SeeCards", "Bid",
      "Bid13",   "Card",        "NextRound",  "Continue", "Play",     "Close", "NewGame"};

  // Plays as a hurried player until New game has been tapped: a tap, or a glance that finds nothing
  // to tap, then half a second.
  void PlayUntilNewGame() {
    for (int glance = 0; glance < 2000; ++glance) {
      const std::string_view tapped = TapFirstTappable();
      Wait(0.5);
      if (tapped == "NewGame") return;
    }
    FAIL() << "The game never came to its end";
  }

  // Returns the control it tapped, if any.
  std::string_view TapFirstTappable() {
    std::map<std::string, Json, std::less<>> tappable;  // by name, the topmost of each
    for (const Json& node : Nodes()) {
      const std::string path = node["path"];
      if (node.contains("tap")) tappable[path.substr(path.rfind('/') + 1)] = node["tap"];
    }
    for (const std::string_view name : kHurriedTaps) {
      const auto at = tappable.find(name);
      if (at == tappable.end()) continue;
      if (name == "NewGame") ExpectGameOver();
      Do(fmt::format("tap {} {}", at->second[0].dump(), at->second[1].dump()));
      return name;
    }
    return {};
  }

  void ExpectGameOver() {
    const Json teams = State()["game"]["scoreCalculator"]["teams"];
    // The list form, which answers values: the two-argument one answers references to its
    // arguments, here temporaries that are gone by the next line.
    const auto [low, high] =
        std::minmax({teams[0]["OverallPoints"].get<int>(), teams[1]["OverallPoints"].get<int>()});
    EXPECT_TRUE(high >= 500 || low <= -200) << "New game was offered at " << low << ", " << high;
  }
};

// The hurried player's rhythm meets each seed's sheets at other moments: on these it taps New game
// while the end-of-game sheet is still coming in.
TEST_F(WholeGame, OneOnEachOfSeveralSeedsIsPlayedToItsEndByTapsAlone) {
  for (const std::string seed : {"2", "4", "6"}) {
    SCOPED_TRACE("seed " + seed);
    Launch({"--data", Scratch("data" + seed).string(), "--seed", seed, "--now",
            "2026-03-14T15:00:00"});
    PlayUntilNewGame();
    WaitFor("SeeCards");
    EXPECT_EQ(State()["game"]["scoreCalculator"]["currentRound"], 0);
    Quit();
  }
}

TEST_F(WholeGame, TwoArePlayedByTapsAndDrags) {
  Launch();
  Tap("Play");
  for (int bid : {2, 13}) {
    int rounds = 1;
    for (; PlayRound(bid); ++rounds) Tap("NextRound");

    const Json score = State()["game"]["scoreCalculator"];
    EXPECT_EQ(score["currentRound"], rounds);
    const auto [low, high] = std::minmax({score["teams"][0]["OverallPoints"].get<int>(),
                                          score["teams"][1]["OverallPoints"].get<int>()});
    EXPECT_TRUE(high >= 500 || low <= -200);

    Tap("NewGame");
    WaitFor("SeeCards");
    EXPECT_EQ(State()["game"]["scoreCalculator"]["currentRound"], 0);
  }
}

TEST_F(WholeGame, ARoundGoesOnAfterTheAppWasClosed) {
  Launch();
  Tap("Play");
  Do("play 4");
  const Json before = State()["game"];

  Relaunch();
  Tap("Continue");
  WaitFor("Card");
  for (const char* member : {"players", "playedCards", "trickHistoryList", "currentTrick"}) {
    EXPECT_EQ(State()["game"][member], before[member]) << member;
  }
  Do("play round");
}

struct SheetLayouts : WholeGame, testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(SheetLayouts, EverySheetFits) {
  auto flags = kScreens[std::get<0>(GetParam())];
  flags.insert(flags.end(), {"--locale", std::get<1>(GetParam())});
  Launch(flags);
  Tap("Play");
  Do("play 1");
  for (const char* button : {"ScoreSheet", "TrickHistory", "Restart"}) {
    Tap(button);
    Wait(2);  // The gem counter shows what it cost.
    ExpectSoundLayout();
    Tap("Close");
    Wait(1);
  }
  Do("play round");
  do {
    ExpectSoundLayout();
    Tap("NextRound");
  } while (PlayRound(13));
  ExpectSoundLayout();
  Tap("ShowDetails");
  ExpectSoundLayout();
}

INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, SheetLayouts,
                         testing::Values(std::tuple(0, "de-DE"), std::tuple(0, "fr-FR"),
                                         std::tuple(0, "es-ES"), std::tuple(1, "en-US"),
                                         std::tuple(2, "en-US")));

}  // namespace
}  // namespace Jorvane
