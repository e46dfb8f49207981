/*
 * Checks how statistics count, keep a daily history, reset by period and come back from their
 * file. The player's own set is driven through game events, while single UserStatistic objects are
 * built where one rule is tested alone. Moving the clock between updates decides which day or
 * period a value falls into. Sums use values of different magnitude in places, so that a wrong
 * total shows which update was lost or counted twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/settings/game_settings.h"
#include "userdata/player_fixture.h"

namespace Jorvane {
namespace {

using enum StatisticResetPeriods;
using enum UserGameStatisticType;
using testing::ElementsAre;
using testing::Pair;

constexpr auto kVsRobot = GameStartedType::VsRobot;

using Statistics = PlayerFixture;

TEST_F(Statistics, GamesAndRoundsAreCountedEachByItsRule) {
  EXPECT_EQ(stats().GetStatValue(LastAILevelCompleted, 0), -1);
  stats().NewGameStarted(kVsRobot);
  // Starting again while a game is pending counts the earlier one as unfinished.
  stats().NewGameStarted(kVsRobot);
  stats().NewRoundStarted(kVsRobot, 4);
  for (int round = 0; round < 8; ++round) stats().RoundCompleted(kVsRobot, round == 0);
  stats().GameCompleted(kVsRobot, 0, 120, 300, true);
  stats().NewGameStarted(kVsRobot);
  stats().GameCompleted(kVsRobot, 0, 80, 200, false);
  stats().NewGameStarted(GameStartedType::Solo);
  stats().RoundCompleted(GameStartedType::Solo, true);
  stats().GameCompleted(GameStartedType::Solo, 0, -10, 0, true);
  stats().NewGameStarted(kVsRobot);
  stats().GameAborted();
  Launch();

  // Five starts give three completed games, one unfinished and one aborted. The solo game counts
  // in GamesPlayed but not in the wins, so the ratio is 1 of 2, or 50. Its round is left out too,
  // and 1 of 8 rounds is 12.5 percent, cut to 12. Level 4 comes from NewRoundStarted and counts
  // once that game is won. GemsWon was never updated and gives back the default of -99.
  const std::pair<UserGameStatisticType, int> expected[] = {{GamesStarted, 5},
                                                            {GamesUnfinished, 1},
                                                            {GamesAborted, 1},
                                                            {GamesPlayed, 3},
                                                            {GamesPlayedVsRobot, 2},
                                                            {GamesWon, 1},
                                                            {WinningRatio, 50},
                                                            {Score, 120},
                                                            {Duration, 200},
                                                            {RoundsPlayed, 8},
                                                            {RoundsWinningRatio, 12},
                                                            {LastAILevelCompleted, 4},
                                                            {GemsWon, -99}};
  for (const auto& [type, value] : expected) {
    EXPECT_EQ(stats().GetStatValue(type, -99), value) << EnumName(type);
  }
  EXPECT_EQ(stats().GetStatValue("NoSuchStatistic", 7), 7);
  EXPECT_EQ(stats().GetPreferredMode(7), "0");
  EXPECT_FALSE(stats().gamePending);
}

// The updates fall on days 0, 1, 30, 31 and 31. On day 31 the history reaches back to day 1, so
// 1000 has left it but remains in the total.
TEST_F(Statistics, HistoryKeepsTodayAndThirtyDaysBefore) {
  UserStatistic gems(GemsWon, StatisticAggregate::Sum, true);
  for (const auto [daysLater, value] : {std::pair{0, 1000}, {1, 100}, {29, 10}, {1, 1}, {0, 2}}) {
    PassDays(daysLater);
    gems.UpdateStatistic(value);
  }
  EXPECT_EQ(gems.value, 1113);
  // Zero days back means today, 1 + 2, and the second argument is added to it, giving 8. Going 29
  // days back adds the 10, and 365 days give no more than the history holds, 100 + 10 + 3 = 113.
  EXPECT_EQ(gems.GetStatisticValueSinceXDays(0, 5), 8);
  EXPECT_EQ(gems.GetStatisticValueSinceXDays(29, 0), 13);
  EXPECT_EQ(gems.GetStatisticValueSinceXDays(365, 0), 113);
}

// A restored Score takes the new value and counts it as synced, but its history and daily child
// keep the 120 that was really played, and its change time is cleared. HackCount treats the same
// call as an ordinary update, so 150 reaches the history and the child and is still to be synced.
TEST_F(Statistics, ARestoredValueIsSyncedAndNoNewsExceptForTheHackCount) {
  for (const UserGameStatisticType type : {Score, HackCount}) {
    UserStatistic statistic(type, StatisticAggregate::Max, true);
    statistic.CreateResettableChildren({Daily});
    statistic.UpdateStatistic(120);

    EXPECT_EQ(statistic.UpdateStatistic(150, true), 150);

    const bool quiet = type == Score;
    EXPECT_EQ(statistic.lastSyncedValue, quiet ? 150 : 0);
    EXPECT_EQ(statistic.lastChangeTimeStamp == kNeverChanged, quiet);
    EXPECT_EQ(statistic.history.at(0).value, quiet ? 120 : 150);
    EXPECT_EQ(statistic.resettableChildren.at(0).value, quiet ? 120 : 150);
  }
}

// The updates add 1 and then 2, so 3 means that both fell into one period and 2 that a new one
// began. Weeks start on Monday, as March 16 and 17 show, and a new year starts a new week even
// between December 31 and January 1. The same hour, day or month number at a later date does not
// count as the same period.
TEST_F(Statistics, APeriodChildStartsAfreshInEachPeriod) {
  const struct {
    StatisticResetPeriods period;
    DateTime first, second;
    int value;
  } cases[] = {{Hourly, DateTime::Of(2025, 3, 14, 9), DateTime::Of(2025, 3, 14, 9, 59), 3},
               {Hourly, DateTime::Of(2025, 3, 14, 9), DateTime::Of(2025, 3, 15, 9), 2},
               {Daily, DateTime::Of(2025, 3, 14), DateTime::Of(2025, 3, 14, 23), 3},
               {Daily, DateTime::Of(2025, 3, 14), DateTime::Of(2025, 4, 14), 2},
               {Weekly, DateTime::Of(2025, 3, 10), DateTime::Of(2025, 3, 16), 3},
               {Weekly, DateTime::Of(2025, 3, 16), DateTime::Of(2025, 3, 17), 2},
               {Weekly, DateTime::Of(2024, 12, 31), DateTime::Of(2025, 1, 1), 2},
               {Monthly, DateTime::Of(2025, 3, 1), DateTime::Of(2025, 3, 31), 3},
               {Monthly, DateTime::Of(2024, 3, 1), DateTime::Of(2025, 3, 1), 2}};
  for (const auto& c : cases) {
    UserStatistic wins(GamesWon, StatisticAggregate::Sum, false);
    wins.CreateResettableChildren({c.period});
    SetUtcNow(c.first);
    wins.UpdateStatistic(1);
    // Clears what is owed, so that the last check depends on the second update alone.
    wins.Sync(true);
    EXPECT_TRUE(wins.IsSynced());
    SetUtcNow(c.second);
    wins.UpdateStatistic(2);

    EXPECT_EQ(wins.resettableChildren[0].GetValueOnPeriod(), c.value) << &c - cases;
    EXPECT_FALSE(wins.IsSynced());
  }
}

// Children that were loaded but not tied to their statistic again would keep the old value after
// the update by 4.
TEST_F(Statistics, PeriodChildrenStillFollowTheirStatisticAfterALoad) {
  const JV_GameSettings& settings = JV_GameSettings::Get();
  const auto leaderboard = [&] { return stats().GetUserStatistic(settings.leaderboardStatistic); };
  leaderboard()->UpdateStatistic(3);
  stats().Save();

  Launch();
  const int merged = leaderboard()->UpdateStatistic(4);

  std::vector<std::string> names{leaderboard()->statTypeStr()};
  for (const ResettableStatisticChild& child : leaderboard()->resettableChildren) {
    EXPECT_EQ(child.GetValueOnPeriod(), merged);
    names.push_back(child.leaderboardName());
  }
  // Without this check the loop above could pass by having no children to look at.
  EXPECT_GT(names.size(), 1);
  EXPECT_EQ(names, settings.GetAllLeaderboards());
}

TEST_F(Statistics, AStatisticOfTheGamesOwnIsFoundAgainByName) {
  // This statistic is identified by a string instead of an enum value, so loading has to keep its
  // name.
  stats().stats.push_back(std::make_unique<UserStatistic>(StatisticProperties{"NilsMade"}));
  stats().stats.back()->UpdateStatistic(6);
  stats().Save();
  Launch();
  EXPECT_EQ(stats().GetStatValue("NilsMade", 0), 6);
}

// The opens number 1 + 1 + 30 = 32 and fall on 31 distinct days, of which 30 are remembered. A
// second open on the first day ends the daily flag but not the one for the first open ever.
TEST_F(Statistics, AppOpensRememberThirtyDistinctDays) {
  stats().OnAppOpened();
  EXPECT_TRUE(stats().IsFirstOpenDaily);
  OpenAfterDays(0);
  EXPECT_FALSE(stats().IsFirstOpenDaily);
  EXPECT_TRUE(stats().IsFirstOpenEver());

  for (int day = 0; day < 30; ++day) OpenAfterDays(1);

  EXPECT_FALSE(stats().IsFirstOpenEver());
  EXPECT_EQ(stats().GetStatValue(Session, 0), 32);
  EXPECT_EQ(stats().GetDistinctDaysFromDate(0), 30);
  // The given date itself is not counted, which leaves yesterday and today.
  EXPECT_EQ(stats().GetDistinctDaysFromDate(Today() - 2), 2);
}

TEST_F(Statistics, ItemHistoryFindsItsLeadersInAllAndLately) {
  ItemWithHistory<int> modes(30, {0, 1, 2});
  EXPECT_THAT(modes.GetMaxValues(), testing::IsEmpty());
  modes.UpdateValue(0, 5);
  PassDays(31);
  for (const int mode : {2, 1, 0, 1, 2}) modes.UpdateValue(mode, 1);
  ExpectError("4, not found [");
  modes.UpdateValue(4, 1);

  // Mode 0 leads overall with 5 + 1 = 6. Its 5 is 31 days old and outside the 30-day history, so
  // modes 1 and 2 share the recent lead with 2 each. The unknown mode 4 is logged and adds
  // nothing, leaving 6 + 2 + 2 = 10.
  EXPECT_THAT(modes.GetMaxValues(), ElementsAre(Pair(0, 6)));
  EXPECT_THAT(modes.GetMaxValuesSinceXDays(365), ElementsAre(Pair(1, 2), Pair(2, 2)));
  EXPECT_EQ(modes.GetAllItemValues(), 10);
}

}  // namespace
}  // namespace Jorvane
