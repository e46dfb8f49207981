/*
 * Checks the segments that the statistics sort a player into: lifecycle by days, engagement by
 * recent games, and personas by play and purchases. The tests move the clock and report games
 * through the statistics, then compare the resulting segment or the events raised on the way.
 * Subscriptions come before the actions, since an event raised earlier would not be recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "userdata/player_fixture.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Persona;
using enum PWK_Engagement;
using enum PWK_Lifecycle;
using testing::ElementsAre;

class Segments : public PlayerFixture {
 protected:
  // The first app open is recorded before each test, so that days and games have a start to count
  // from.
  Segments() { stats().OnAppOpened(); }

  void StartGame() { stats().NewGameStarted(GameStartedType::VsRobot); }
  void CompleteGame() { stats().GameCompleted(GameStartedType::VsRobot, 0, 1, 1, false); }
};

TEST_F(Segments, TheLifecycleFollowsTheDaysAndHoldsAResurrection) {
  StartGame();
  EXPECT_EQ(stats().GetSGT(), "LC2, ENG3");

  // The days add up to 0, 7, 8, 30, 31, 61, 92, 102 and 103 since the install. New lasts through
  // day 7, M1 through day 30, and Retained begins on day 31. An absence of 30 days changes
  // nothing, one of 31 makes the player Resurrected, and that holds 10 days later but not 11.
  const std::pair<int, PWK_Lifecycle> daysAwayThenLifecycle[] = {
      {0, User_New},          {7, User_New},          {1, User_M1},
      {22, User_M1},          {1, User_Retained},     {30, User_Retained},
      {31, User_Resurrected}, {10, User_Resurrected}, {1, User_Retained}};
  for (const auto& [days, lifecycle] : daysAwayThenLifecycle) {
    OpenAfterDays(days);
    StartGame();
    CompleteGame();
    EXPECT_EQ(stats().playerLifecycle(), lifecycle) << "on day " << stats().DaysSinceInstall();
  }
}

TEST_F(Segments, TheEngagementFollowsTheGamesStartedLately) {
  // With 2 and 5 as limits, the five games in a row announce three levels, and games that cross no
  // limit announce nothing. Eight days later the earlier games no longer count as recent.
  UserStatistics::engagementConfig = {2, 5};
  std::vector<PWK_Engagement> changes;
  UserDataEvents::OnPWKEngagementChanged.Subscribe(listener,
                                                   [&](auto now) { changes.push_back(now); });

  for (int game = 0; game < 5; ++game) StartGame();
  PassDays(8);
  StartGame();
  stats().SetPlayerEngagement(Not_Engaged);

  EXPECT_THAT(changes, ElementsAre(Disengaged, Engaged, Engaged_High, Engaged_Low));
}

TEST_F(Segments, PersonasAreAnnouncedOnlyWhenTheyChange) {
  std::vector<JV_Analytics_Persona> converted;
  std::vector<JV_Analytics_Persona> main;
  UserDataEvents::OnPersonnaConversion.Subscribe(listener, [&](auto p) { converted.push_back(p); });
  UserDataEvents::OnPersonnaChanged.Subscribe(listener, [&](auto p) { main.push_back(p); });
  const auto buyAndCheck = [&](int gems) {
    stats().GetUserStatistic(UserGameStatisticType::GemsPurchased)->UpdateStatistic(gems);
    // Drops what earlier steps and the purchase itself announced, so that the result holds just
    // what CheckPersonas adds.
    converted.clear();
    stats().CheckPersonas(/*onBoardingCompleted=*/true);
    return converted;
  };
  StartGame();
  CompleteGame();

  EXPECT_THAT(buyAndCheck(100), ElementsAre(New_Onboarded, User_New_Engaged, User_D1_Engaged_High,
                                            User_D3_Engaged_High));
  // A total of 100 gems makes no purchaser yet, but one gem more does. Personas already reached
  // are not announced again, not even four days later.
  EXPECT_THAT(buyAndCheck(1), ElementsAre(User_New_Purchaser, Power_User_New, Super_User_New));
  EXPECT_THAT(buyAndCheck(0), testing::IsEmpty());
  OpenAfterDays(4);
  EXPECT_THAT(buyAndCheck(0), testing::IsEmpty());
  EXPECT_THAT(main, ElementsAre(User_D3_Engaged_High, User_D3_Engaged_High, Super_User_New));
}

}  // namespace
}  // namespace Jorvane
