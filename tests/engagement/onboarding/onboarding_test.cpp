/*
 * Checks how the onboarding entries in remote config decide when gameplay onboarding starts.
 * `Configure` swaps in a config source and runs `Init`, which drops broken entries and registers
 * those for a later location with the condition controller, while `INIT` entries wait for
 * `StartAppInitOnboarding`. A start shows up as a call of the `enterGameplayOnboarding` hook,
 * which the fixture counts in `entered`. Whether a feature is done lives in the user data, which
 * every way of starting must respect.
 */
#include <gmock/gmock.h>

#include "core/remote_config/remote_config.h"
#include "engagement/conditions/condition_controller.h"
#include "engagement/onboarding/onboarding_manager.h"
#include "support/engine_fixture.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using testing::SizeIs;

// Builds one entry as JSON; `condition` goes in raw and by default asks for nothing.
// `OnboardOldUsers` is false in each entry, which matters to the test of an upgraded player.
std::string Entry(std::string_view location, std::string_view condition = R"({"Type":"NONE"})") {
  return fmt::format(
      R"({{"Feature":"GAMEPLAY","OnboardOldUsers":false,
          "SessionStartCondition":{{"TriggerLocation":"{}","Condition":{}}}}})",
      location, condition);
}

// A new player, and remote config with `RCJV_ONBOARDING_CONFIG` alone.
class OnboardingTest : public EngineTest {
 protected:
  // The hook is static and outlives a test, so each fixture puts its own in place; otherwise a
  // start would count on an object that is gone.
  OnboardingTest() {
    UserData::InitUserData();
    JV_OnboardingManager::enterGameplayOnboarding = [this] { ++entered; };
  }

  // The source must be set before `Init`, which reads it. The lambda keeps its own copy of the
  // text because it is called after this function has returned.
  JV_OnboardingManager& Configure(const std::vector<std::string>& entries) {
    const std::string text = fmt::format(R"({{"ActiveOnboarding":[{}]}})", fmt::join(entries, ","));
    RemoteConfig::SetSource({.text = [text](const std::string& key) {
      return key == "RCJV_ONBOARDING_CONFIG" ? text : "";
    }});
    auto& manager = JV_OnboardingManager::instance();
    manager.Init();
    return manager;
  }

  static void SetGamesPlayed(int games) {
    UserData::userStats().GetStatValue(UserGameStatisticType::GamesPlayed, 0);
    UserData::userStats()
        .GetUserStatistic(UserGameStatisticType::GamesPlayed)
        ->UpdateStatistic(games);
  }

  int entered = 0;
};

// Entry 1 has no start condition, entry 2 an unknown type and entry 3 an unknown location. The
// numbers in the messages count from zero, and entry 4 moves up to index 1 of the two that remain.
TEST_F(OnboardingTest, LeavesOutOnlyTheEntriesThatAreBroken) {
  ExpectError("entry 1 of RCJV_ONBOARDING_CONFIG is left out: it has no SessionStartCondition");
  ExpectError("entry 2 of RCJV_ONBOARDING_CONFIG is left out");
  ExpectError("entry 3 of RCJV_ONBOARDING_CONFIG is left out");
  auto& manager = Configure({Entry("ROUND_END"), R"({"Feature":"GAMEPLAY"})",
                             Entry("ROUND_END", R"({"Type":"OFTEN"})"), Entry("NOWHERE"),
                             Entry("INIT", R"({"Type":"SEGMENT","Param":"Install"})")});
  ASSERT_THAT(manager.config.ActiveOnboarding, SizeIs(2));
  EXPECT_EQ(manager.config.ActiveOnboarding[1].SessionStartCondition->Condition.Param, "Install");
  // The one that does not start at launch waits at its location.
  EXPECT_THAT(JV_ConditionController::conditionsV2(), SizeIs(1));
  // The surviving `INIT` entry asks for the segment Install, which a new player is in.
  EXPECT_TRUE(manager.StartAppInitOnboarding());
}

TEST_F(OnboardingTest, NeedsAConfigurationThatIsJson) {
  // All four give an empty list, but only the broken "{" is reported; an absent value or a JSON
  // null is no error.
  for (const char* text : {"", "{", "null", R"({"ActiveOnboarding":[]})"}) {
    if (std::string_view(text) == "{") ExpectError("RCJV_ONBOARDING_CONFIG");
    RemoteConfig::SetSource({.text = [text](const std::string&) { return text; }});
    EXPECT_THAT(OnboardingConfig::FromRemoteConfig().ActiveOnboarding, SizeIs(0)) << text;
  }
}

// The first entry asks for a segment the new player is not in and is passed over. The second
// starts, and the third must not start as well, so `entered` stays at 1.
TEST_F(OnboardingTest, StartsAtLaunchTheFirstEntryThatIsDue) {
  auto& manager = Configure(
      {Entry("INIT", R"({"Type":"SEGMENT","Param":"User_M1"})"), Entry("INIT"), Entry("INIT")});
  EXPECT_FALSE(manager.CurrentOnboarding);
  EXPECT_TRUE(manager.StartAppInitOnboarding());
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(manager.CurrentOnboarding, OnboardingFeature::GAMEPLAY);
  EXPECT_EQ(CountLogged("Onboarding GAMEPLAY start"), 1);
  // Entries for `INIT` are never handed to the condition controller, so there is nothing a later
  // trigger could start again.
  EXPECT_THAT(JV_ConditionController::conditionsV2(), SizeIs(0));

  manager.OnboardingComplete();
  EXPECT_FALSE(manager.CurrentOnboarding);
}

// Both the location and the condition have to match: no game played at the right place fails, one
// game at the wrong place fails, and one game at `ROUND_END` starts it. A failed try leaves the
// entry registered.
TEST_F(OnboardingTest, WaitsAtItsLocationForItsCondition) {
  auto& manager = Configure(
      {Entry("ROUND_END", R"({"Type":"GAMESTAT","Param":"GamesPlayed","ValueStr":"1"})")});
  EXPECT_FALSE(manager.StartAppInitOnboarding());
  // The loading state runs its steps again after consent was withdrawn.
  manager.Init();
  // A second `Init` must not register the entry twice, or one trigger would find two conditions
  // for it.
  EXPECT_THAT(JV_ConditionController::conditionsV2(), SizeIs(1));
  JV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
  EXPECT_EQ(entered, 0);

  SetGamesPlayed(1);
  JV_ConditionController::TriggerConditions(TriggerLocation::ROUND_START);
  EXPECT_EQ(entered, 0);
  JV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
  EXPECT_EQ(entered, 1);
}

TEST_F(OnboardingTest, StartsWhenTheGameplayStateAsksWhateverItsCondition) {
  auto& manager = Configure(
      {Entry("ROUND_END", R"({"Type":"GAMESTAT","Param":"GamesPlayed","ValueStr":"50"})")});
  // Asking directly skips the location and the condition: the player has no games here, and the
  // entry wants 50.
  EXPECT_TRUE(manager.TryOnboardFeature(OnboardingFeature::GAMEPLAY));
  EXPECT_EQ(entered, 1);
}

// Once the feature is registered as done, all three ways in are closed: the launch, the direct
// request and the trigger at a location. The record is kept under the feature's name.
TEST_F(OnboardingTest, IsOverOnceItIsDone) {
  auto& manager = Configure({Entry("INIT"), Entry("GAME_START")});
  manager.RegisterFeatureOnboarded(OnboardingFeature::GAMEPLAY);
  EXPECT_TRUE(JV_OnboardingManager::Onboarded(OnboardingFeature::GAMEPLAY));
  EXPECT_FALSE(manager.StartAppInitOnboarding());
  EXPECT_FALSE(manager.TryOnboardFeature(OnboardingFeature::GAMEPLAY));
  JV_ConditionController::TriggerConditions(TriggerLocation::GAME_START);
  EXPECT_EQ(entered, 0);
  EXPECT_THAT(UserData::userOnboarding().featureOnboarding, testing::ElementsAre("GAMEPLAY"));
}

// The user-data load counts GAMEPLAY as done for every upgraded player; `Init` does so too for a
// feature that leaves old players out.
TEST_F(OnboardingTest, LeavesOutAPlayerWhoUpgradedWhenItSaysSo) {
  // Set after the constructor has loaded the user data, so that load has not marked the feature as
  // done yet. The second assertion makes sure that it is `Init` that does so.
  UserData::preferences().AppInstallVersionSemantic = "0.9.0";
  ASSERT_TRUE(UserData::OldUser());
  ASSERT_FALSE(JV_OnboardingManager::Onboarded(OnboardingFeature::GAMEPLAY));
  auto& manager = Configure({Entry("INIT")});
  EXPECT_TRUE(JV_OnboardingManager::Onboarded(OnboardingFeature::GAMEPLAY));
  EXPECT_FALSE(manager.StartAppInitOnboarding());
  EXPECT_FALSE(manager.TryOnboardFeature(OnboardingFeature::GAMEPLAY));
  EXPECT_EQ(entered, 0);
}

// The condition's type is known but its `Param` names no engagement level. It is reported and
// counts as not met, so a misspelt name cannot start onboarding for everyone.
TEST_F(OnboardingTest, DoesNotStartOnANameThatNamesNothing) {
  ExpectError("Engaged_Highly");
  auto& manager = Configure({Entry("INIT", R"({"Type":"ENGAGEMENT","Param":"Engaged_Highly"})")});
  EXPECT_FALSE(manager.StartAppInitOnboarding());
  EXPECT_EQ(entered, 0);
}

// No source is set here: `Init` has to cope with that, and both ways of starting must answer false
// without calling the hook.
TEST_F(OnboardingTest, WithoutAConfigurationDoesNothing) {
  auto& manager = JV_OnboardingManager::instance();
  manager.Init();
  EXPECT_FALSE(manager.StartAppInitOnboarding());
  EXPECT_FALSE(manager.TryOnboardFeature(OnboardingFeature::GAMEPLAY));
  EXPECT_EQ(entered, 0);
}

}  // namespace
}  // namespace Jorvane
