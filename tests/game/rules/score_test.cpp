/*
 * Feeds made-up rounds to ScoreCalculator and checks points, bags, penalties and totals. Play
 * gives both teams the same pair of results, so their totals must agree after a round and reading
 * one team is enough. Scores add up from round to round within a test, so a table of independent
 * cases has to call NewGame between them.
 */
#include "game/rules/score.h"

#include <gtest/gtest.h>

namespace Spades {
namespace {

using enum BonusType;

struct Result {
  int bid, tricks;
  int blind = 0;
};

class Scoring : public testing::Test {
 protected:
  Scoring() { NewGame(); }

  void NewGame() {
    score = {};
    score.InitializeTeams(std::vector<Seat>(kSeats));
  }

  // Both teams get the same result.
  TeamScorePerRound Play(Result first, Result second) {
    std::vector<Seat> seats;
    // Partners sit at seats 0 and 2 and at 1 and 3, so this order gives each team one first and
    // one second result. The tricks need not add up to thirteen.
    for (Result r : {first, first, second, second}) {
      seats.push_back({.bid = r.bid, .currentBidsWon = r.tricks, .blindBid = r.blind});
    }
    score.ScoreRound(seats);
    EXPECT_EQ(score.teams[0].OverallPoints(), score.teams[1].OverallPoints());
    return score.teams[0].ReturnLastRoundScore();
  }

  ScoreCalculator score;
};

TEST_F(Scoring, ContractsBagsAndNils) {
  // Bids of 4 and 3 with nine tricks give 70 and 2 bags, 72. A Nil is worth 100 either way and a
  // blind one 200. In the last case the failed Nil, the contract, ten bags and their penalty make
  // -100 + 10 + 10 - 100 = -180.
  const struct {
    Result first, second;
    int points, bags;
    BonusType label;
  } cases[] = {{{4, 5}, {3, 4}, 72, 2, none},
               {{5, 2}, {2, 2}, -70, 0, none},
               {{7, 9}, {6, 4}, 130, 0, none},
               {{0, 0}, {4, 5}, 141, 1, nilBidBonus},
               {{0, 2}, {3, 2}, -69, 1, nilBidFail},
               {{0, 0, 1}, {5, 4}, 150, 0, blindNilBonus},
               {{2, 1, 1}, {3, 4}, -150, 0, blindNilFail},
               {{0, 0}, {0, 1}, 1, 1, bonusPenalty},
               {{0, 0, 1}, {0, 0}, 300, 0, nilBidBonus},
               {{0, 1, 1}, {0, 1}, -298, 2, nilBidFail},
               {{0, 0}, {1, 11}, 20, 10, bonusPenalty},
               {{0, 1}, {1, 10}, -180, 10, bonusPenalty}};
  for (const auto& c : cases) {
    NewGame();
    const TeamScorePerRound round = Play(c.first, c.second);
    EXPECT_EQ(std::tuple(round.points, round.bags, round.bonusType),
              std::tuple(c.points, c.bags, c.label));
  }
}

TEST_F(Scoring, TenBagsCostAHundredOnceARound) {
  EXPECT_EQ(Play({1, 10}, {1, 1}).penalty, 0);
  EXPECT_EQ(score.teams[0].OverallBags(), 9);

  // Eleven new bags on top of 9 make 20, yet a single 100 is taken and 10 bags remain, which cost
  // the next round its own 100: 60 - 100 = -40.
  const TeamScorePerRound flooded = Play({1, 12}, {1, 1});
  EXPECT_EQ(flooded.points, 20 + 11 - 100);
  EXPECT_EQ(flooded.overallBags, 10);
  EXPECT_EQ(flooded.bonusType, tenBagPenalty);

  const TeamScorePerRound next = Play({3, 3}, {3, 3});
  EXPECT_EQ(next.points, -40);
  EXPECT_EQ(next.overallBags, 0);
  EXPECT_EQ(next.overallPoints, 29 - 69 - 40);
}

TEST_F(Scoring, ARoundTakenBackLeavesTheTotalsOfTheOneBefore) {
  Play({4, 5}, {3, 4});
  Play({2, 3}, {2, 2});
  score.DeleteCurrentScore();
  EXPECT_EQ(score.currentRound, 1);
  EXPECT_EQ(score.teams[1].OverallPoints(), 72);
  EXPECT_EQ(score.teams[1].OverallBags(), 2);
  // A round that was taken back reads as zero points.
  EXPECT_EQ(score.teams[1].ReturnRoundScoreOfIndex(1).points, 0);
}

TEST_F(Scoring, ATieIsNotAWin) {
  Play({3, 3}, {3, 3});
  EXPECT_FALSE(score.IsRoundWon());
  EXPECT_FALSE(score.IsGameWon());
}

}  // namespace
}  // namespace Spades
