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
};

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
