/*
 * Checks when a condition on an event, a statistic, an engagement or a segment holds, and which
 * listeners a trigger location runs. One fixture sets up a known player in the shared user data
 * and analytics, and the table tests measure conditions against that player. A second fixture
 * builds on it: it creates records, registers them with the controller and collects a note from
 * each listener that runs. Records must be registered before a trigger, and the notes then show
 * both which ones fired and in what order.
 */
#include <gmock/gmock.h>

#include "engagement/analytics/analytics_manager.h"
#include "engagement/conditions/condition_controller.h"
#include "platform/formats/record.h"
#include "support/engine_fixture.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A player who has sent `Round_Ended` three times, has played 100 games, and is a new user with a
// high engagement.
class ConditionsTest : public EngineTest {
 protected:
  ConditionsTest() {
    // User data is initialised first because the statistics and segments below are set through it.
    UserData::InitUserData();
    auto& analytics = JV_AnalyticsManager::instance();
    // A new event table starts the counts afresh, so Game_Ended stays at 0 while Round_Ended is
    // raised to 3.
    analytics.events = CreateJVEvents();
    analytics.events.at(JV_Analytics_Event::Round_Ended).SetTriggerCount(3);
    UserData::userStats()
        .GetUserStatistic(UserGameStatisticType::GamesPlayed)
        ->UpdateStatistic(100);
    UserData::userStats().SetPlayerLifecycle(PWK_Lifecycle::User_New);
    UserData::userStats().SetPlayerEngagement(PWK_Engagement::Engaged_High);
  }
};

TEST_F(ConditionsTest, TestTheEventsTheStatisticsAndTheSegments) {
  using enum ConditionType;
  // Values are lower bounds: with 100 games played, "100" and " +99 " hold and "101" does not.
  // Text that is no number counts as 0, which a count of 0 already meets. Engagements and segments
  // must equal the player's own, and their value is ignored, so "Engaged" fails for a player who
  // is Engaged_High.
  const struct {
    ConditionType type;
    const char* param;
    const char* value;
    bool holds;
  } cases[] = {
      {NONE, "", "", true},
      {NONE, "Anything", "-4", true},
      {EVENT, "Round_Ended", "3", true},
      {EVENT, "Round_Ended", "4", false},
      {EVENT, "15", "3", true},  // Round_Ended by its number
      {EVENT, "Game_Ended", "1", false},
      {EVENT, "Game_Ended", "0", true},
      {EVENT, "Game_Ended", "", true},  // no value counts as 0
      {EVENT, "Game_Ended", "often", true},
      {GAMESTAT, "GamesPlayed", "100", true},
      {GAMESTAT, "GamesPlayed", "101", false},
      {GAMESTAT, "GamesPlayed", " +99 ", true},
      {GAMESTAT, "GamesWon", "1", false},
      {GAMESTAT, "GamesWon", "x", true},
      {ENGAGEMENT, "Engaged_High", "", true},
      {ENGAGEMENT, "Engaged", "", false},
      {ENGAGEMENT, "2", "ignored", true},
      {SEGMENT, "User_New", "", true},
      {SEGMENT, "New_User", "", false},
      {SEGMENT, "User_M1", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JV_Condition(c.type, c.param, c.value).IsValid(), c.holds)
        << EnumName(c.type) << " " << c.param << " " << c.value;
  }
}

TEST_F(ConditionsTest, NamesThatNameNothingAreLoggedAndNeverHold) {
  // The first two rows ask for at least 0, which any known count here would meet, so it is the
  // name that makes them fail. "gamesplayed" also shows that case matters in a name.
  const struct {
    const char* json;
    const char* logged;
  } cases[] = {
      {R"({"Type": "GAMESTAT", "Param": "gamesplayed", "ValueStr": "0"})", "gamesplayed"},
      {R"({"Type": "EVENT", "Param": "No_Such_Event", "ValueStr": "0"})", "No_Such_Event"},
      {R"({"Type": "SEGMENT", "Param": "", "ValueStr": ""})", "a SEGMENT condition"},
      {R"({"Type": "ENGAGEMENT", "Param": "Engaged High"})", "Engaged High"},
      {R"({"Type": 9, "Param": "GamesPlayed"})", "the type 9"},
  };
  for (const auto& c : cases) {
    // The error is announced before the check, since evaluating the condition is what logs it.
    ExpectError(c.logged);
    EXPECT_FALSE(FromJsonText<JV_Condition>(c.json).IsValid()) << c.json;
  }
}

TEST_F(ConditionsTest, ReadTheirTypeByNameOrNumber) {
  const auto byName = FromJsonText<JV_Condition>(R"({"Type":"GAMESTAT","Param":"GamesPlayed"})");
  // A number selects the type by its enum value, here 3 for ENGAGEMENT, and ValueStr may be left
  // out.
  const auto byNumber = FromJsonText<JV_Condition>(R"({"Type":3,"Param":"Engaged_High"})");
  EXPECT_EQ(byName.Type, ConditionType::GAMESTAT);
  EXPECT_EQ(byNumber.Type, ConditionType::ENGAGEMENT);
  EXPECT_EQ(JV_Condition().Type, ConditionType::NONE);

  const JV_Condition condition(ConditionType::EVENT, "Game_Ended", " 12 ");
  // Spaces around the digits are skipped, yet a number such as 12 does not read as true.
  EXPECT_EQ(condition.ValueInt(), 12);
  EXPECT_FALSE(condition.ValueBool());
  EXPECT_TRUE(JV_Condition(ConditionType::EVENT, "", "True").ValueBool());
  // 99999999999 is beyond a 32-bit integer, and the result is 0, not a clamped or wrapped number.
  EXPECT_EQ(JV_Condition(ConditionType::EVENT, "", "99999999999").ValueInt(), 0);
}

class TriggersTest : public ConditionsTest {
 protected:
  // A survey condition and an onboarding condition, each of which notes that it fired.
  JV_TriggeredCondition& Survey(TriggerLocation location, std::string name = "GamesPlayed") {
    // Each record is held by its own pointer, so its address stays the same when the vector grows.
    // The controller and the returned reference both depend on that.
    auto& condition = *surveys_.emplace_back(std::make_unique<JV_TriggeredCondition>());
    condition.TriggerLocation = location;
    condition.ConditionType = ConditionType::GAMESTAT;
    condition.ConditionName = std::move(name);
    // The player has played exactly 100 games, so the default survey just holds.
    condition.ConditionValueStr = "100";
    // The number is taken after the insertion, so notes count from 1 in order of creation,
    // including records that never fire.
    const std::string note = "survey " + std::to_string(surveys_.size());
    JV_ConditionController::RegisterCondition(
        &condition, [this, note](JV_TriggeredCondition&) { fired.push_back(note); });
    return condition;
  }

  // The default test is a NONE condition, which holds for any player, so only the location
  // decides.
  JV_TriggeredConditionV2& Onboarding(TriggerLocation location, JV_Condition test = {}) {
    auto& condition = *onboardings_.emplace_back(std::make_unique<JV_TriggeredConditionV2>());
    condition.TriggerLocation = location;
    condition.Condition = std::move(test);
    const std::string note = "onboarding " + std::to_string(onboardings_.size());
    JV_ConditionController::RegisterCondition(
        &condition, [this, note](JV_TriggeredConditionV2&) { fired.push_back(note); });
    return condition;
  }

  std::vector<std::string> Trigger(TriggerLocation location) {
    // Clearing first makes the result cover this one trigger and not the ones before it.
    fired.clear();
    JV_ConditionController::TriggerConditions(location);
    return fired;
  }

  std::vector<std::string> fired;
  // Destroying a record also takes it off the controller's list, so clearing this vector empties
  // the list of surveys.
  std::vector<std::unique_ptr<JV_TriggeredCondition>> surveys_;
  std::vector<std::unique_ptr<JV_TriggeredConditionV2>> onboardings_;
};

TEST_F(TriggersTest, FireSurveysFirstAndOnlyAtTheirOwnLocation) {
  using enum TriggerLocation;
  // Onboardings and surveys are registered in mixed order, so the expected result can only come
  // from running surveys first.
  Onboarding(ROUND_END);
  Survey(ROUND_END);
  Onboarding(GAME_START);
  // The location matches but the player is User_New, so "onboarding 3" is missing from the results
  // below.
  Onboarding(ROUND_END, JV_Condition(ConditionType::SEGMENT, "User_M1", ""));
  Survey(ROUND_END);

  EXPECT_THAT(Trigger(ROUND_END), ElementsAre("survey 1", "survey 2", "onboarding 1"));
  EXPECT_THAT(Trigger(GAME_START), ElementsAre("onboarding 2"));
  EXPECT_THAT(Trigger(GAME_CONTINUE), IsEmpty());
  // The trigger is logged even though nothing is registered for that location.
  EXPECT_EQ(CountLogged("JV_Condition : trigger GAME_CONTINUE location"), 1);
  // Still registered, and still holding.
  EXPECT_THAT(Trigger(ROUND_END), ElementsAre("survey 1", "survey 2", "onboarding 1"));
}

TEST_F(TriggersTest, KeepTheirListsByRegistration) {
  using enum TriggerLocation;
  auto& survey = Survey(ROUND_START);
  // A null listener still adds a second entry for the record, whereas a null record adds nothing.
  JV_ConditionController::RegisterCondition(&survey, nullptr);
  JV_ConditionController::RegisterCondition(static_cast<JV_TriggeredCondition*>(nullptr),
                                            [](JV_TriggeredCondition&) {});
  EXPECT_THAT(JV_ConditionController::conditions(), ElementsAre(&survey, &survey));
  // Twice in the list, so its one listener runs twice.
  EXPECT_THAT(Trigger(ROUND_START), ElementsAre("survey 1", "survey 1"));

  // One call removes one of the two entries but drops the listeners altogether, so the entry that
  // remains fires silently.
  JV_ConditionController::UnregisterCondition(&survey);
  EXPECT_THAT(JV_ConditionController::conditions(), ElementsAre(&survey));
  EXPECT_FALSE(survey.Triggered.HasListeners());
  EXPECT_THAT(Trigger(ROUND_START), IsEmpty());

  // A record that goes away leaves the list, and a copy was never in it.
  const JV_TriggeredCondition copy = survey;
  // The reference named survey dangles from here on, so only the copy may be read.
  surveys_.clear();
  EXPECT_THAT(JV_ConditionController::conditions(), IsEmpty());
  EXPECT_EQ(copy.TriggerLocation, ROUND_START);
}

TEST_F(TriggersTest, GoOnPastAFailingListenerAndABadName) {
  using enum TriggerLocation;
  auto& failing = Survey(ROUND_END);
  // This listener runs after the one that writes the note, so "survey 1" is recorded before the
  // exception is thrown. The exception is logged and the later records still get their turn.
  failing.Triggered.AddListener(
      [](JV_TriggeredCondition&) { throw std::runtime_error("The survey is broken"); });
  // An unknown statistic is logged and does not hold, so this record uses up number 2 without
  // firing.
  Survey(ROUND_END, "NoSuchStatistic");
  Survey(ROUND_END);
  Onboarding(ROUND_END);

  ExpectError("The survey is broken");
  ExpectError("NoSuchStatistic");
  EXPECT_THAT(Trigger(ROUND_END), ElementsAre("survey 1", "survey 3", "onboarding 1"));
}

TEST_F(TriggersTest, LetAListenerChangeTheLists) {
  using enum TriggerLocation;
  auto& first = Survey(GAME_START);
  auto& second = Survey(GAME_START);
  // The change happens in the middle of a trigger. The removed second survey is skipped at once,
  // while the added one waits for the next trigger. That next trigger adds yet another survey,
  // which is likewise not heard in it.
  first.Triggered.AddListener([&](JV_TriggeredCondition&) {
    JV_ConditionController::UnregisterCondition(&second);
    Survey(GAME_START);
  });
  EXPECT_THAT(Trigger(GAME_START), ElementsAre("survey 1"));
  EXPECT_THAT(Trigger(GAME_START), ElementsAre("survey 1", "survey 3"));
}

// Needs no player, as it only parses records and never evaluates their conditions.
TEST(TriggeredConditions, AreReadFromTheirRemoteConfigForms) {
  const auto survey = FromJsonText<JV_TriggeredCondition>(
      R"({"TriggerLocation":"ROUND_END","ConditionType":"EVENT","ConditionName":"Game_Ended",
          "ConditionValueStr":"2"})");
  EXPECT_EQ(survey.TriggerLocation, TriggerLocation::ROUND_END);
  EXPECT_EQ(survey.ConditionType, ConditionType::EVENT);
  EXPECT_EQ(survey.ConditionName, "Game_Ended");
  EXPECT_EQ(survey.ConditionValueInt(), 2);
  EXPECT_TRUE(survey.IsLocationValid(TriggerLocation::ROUND_END));
  EXPECT_FALSE(survey.IsLocationValid(TriggerLocation::ROUND_START));

  // The location is given as a number here, 3 for ROUND_START, and the nested condition is read by
  // its names.
  const auto onboarding = FromJsonText<JV_TriggeredConditionV2>(
      R"({"TriggerLocation":3,"Condition":{"Type":"SEGMENT","Param":"User_New"}})");
  EXPECT_EQ(onboarding.TriggerLocation, TriggerLocation::ROUND_START);
  EXPECT_EQ(onboarding.Condition.Type, ConditionType::SEGMENT);
  EXPECT_EQ(JV_TriggeredConditionV2().Condition.Type, ConditionType::NONE);
}

}  // namespace
}  // namespace Jorvane
