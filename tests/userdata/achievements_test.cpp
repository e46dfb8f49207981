/*
 * Checks how an achievement derives its progress from the player's statistic and how definitions
 * from title data are taken in. Receive hands over JSON under the key "Achievements"; the merge
 * test sends several batches and calls Launch before it reads the list and the links to the
 * statistic.
 */
#include <gtest/gtest.h>

#include "userdata/player_fixture.h"

namespace Jorvane {
namespace {

class Achievements : public PlayerFixture {
 protected:
  UserStatistic& wins() { return *stats().GetUserStatistic(UserGameStatisticType::GamesWon); }

  void Receive(const std::string& definitions) {
    UserData::achievements().UpdateFromTitleData(
        sdk::GetTitleDataResult{{{"Achievements", definitions}}});
  }
};

TEST_F(Achievements, ProgressIsReadFromTheStatistic) {
  const struct {
    // With a threshold of 20, a step of 5 and a value of 12, two steps are done, the last goal was
    // 10 and the next is 15, so progress is 12 / 15 = 80%. At 40 the goal stops at 20, yet the
    // count goes on to 8.
    int threshold, step, value, times, goal, lastGoal;
    float percent;
    bool completed;
  } cases[] = {{10, 0, 7, 0, 10, 10, 70, false},  {10, 0, 25, 1, 10, 10, 250, true},
               {20, 5, 12, 2, 15, 10, 80, false}, {20, 5, 40, 8, 20, 20, 200, true},
               {0, 0, 0, 0, 0, 0, 100, true},     {0, 5, 7, 1, 0, 0, 100, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    wins().value = c.value;
    const JV_Achievement goal{.matchingStatistic = UserGameStatisticType::GamesWon,
                              .threshold = c.threshold,
                              .awardAmount = 3,
                              .recurringThreshold = c.step};
    EXPECT_EQ(goal.amountAwarded(), 3 * c.times);
    // The total once the next award is reached: after two awards, 3 * 2 + 3 = 9.
    EXPECT_EQ(goal.amountToAward(), 3 * c.times + 3);
    EXPECT_EQ(goal.effectiveThreshold(), c.goal);
    EXPECT_EQ(goal.effectiveCompletedThreshold(), c.lastGoal);
    EXPECT_FLOAT_EQ(goal.GetProgressPerc(), c.percent);
    EXPECT_EQ(goal.Completed(), c.completed);
  }
}

TEST_F(Achievements, TitleDataIsMergedByKeyAndLinkedOnce) {
  Receive(
      R"({"Win":{"nameKey":"x","matchingStatistic":2,"threshold":5},"Odd":{"matchingStatistic":99}})");
  Receive(R"({"Win":{"matchingStatistic":"GamesWon","threshold":9,
                     "iconAB":{"assetBundleName":"Jorvane","spriteABAlias":"Cup"}}})");
  // New could be read by itself, but Bad fails the whole batch: the size of 2 below, for Win and
  // Odd, shows that New was not kept.
  EXPECT_THROW(Receive(R"({"New":{},"Bad":{"threshold":"many"}})"), JsonError);
  // A result without the key changes nothing.
  UserData::achievements().UpdateFromTitleData(sdk::GetTitleDataResult{});
  Launch();

  const std::vector<JV_Achievement>& items = UserData::achievements().items;
  EXPECT_EQ(CountLogged("No statistic 99"), 1);
  ASSERT_EQ(items.size(), 2);
  // The key of the entry wins over the nameKey "x" given inside it.
  EXPECT_EQ(items[0].nameKey, "Win");
  EXPECT_EQ(items[0].threshold, 9);
  EXPECT_EQ(items[0].iconAB.assetBundleName, "jorvane");
  // Win was received twice, but the statistic holds a single link to it.
  EXPECT_EQ(ToJsonText(wins().connectedAchievements), R"([{"nameKey":"Win","timesCompleted":0}])");
}

}  // namespace
}  // namespace Jorvane
