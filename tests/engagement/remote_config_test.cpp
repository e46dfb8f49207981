/*
 * Checks which remote config value a reader gets at each stage: before the service exists, while
 * it starts, after a fetch, and in the next launch. The launch tests serve a value together with a
 * fault, start a new service and compare the start-up time, the activations and the value read.
 * Values activated in one launch are stored and come back in the next, which is why the tests
 * restart the services in between. The remaining tests build the table of defaults without a
 * backend.
 */
#include "engagement/remote_config/remote_config_controller.h"
#include "engagement/remote_config/remote_config_defaults.h"
#include "platform/engine/game_time.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using enum RCJorvaneInternal;

// The fallback of 0 is neither the built-in nor the served bonus, so a key that is not found at
// all would stand out.
int DailyBonus() {
  return RemoteConfig::GetRCValueForGeneric(RCJV_BONUS_DAILY, 0);
}

// One way a fetch can go, with what is expected of it. `fault` is the JSON handed to the fake
// backend, and `line` must be logged exactly once.
struct Fetch {
  const char* name;
  const char* fault;
  double startUpSeconds;
  int activations;
  const char* line;
  int bonusInThisLaunch;
  int bonusInTheNext;
};

struct RemoteConfigLaunch : BackendTest {
  // Returns how long the service took to become usable.
  double Launch(std::string_view fault) {
    // The fault has to be in place before the service starts, since the fetch begins during
    // `InitializeService`. `emplace` destroys the service of the launch before and builds a new
    // one.
    Serve("faults.json", fmt::format(R"({{"remote_config": {}}})", fault));
    RestartServices();
    const double start = Time::Unscaled();
    Await(service.emplace().InitializeService());
    EXPECT_TRUE(service->IsInitialized());
    return Time::Unscaled() - start;
  }

  std::optional<JV_RemoteConfigController> service;
  // Declared after `service` and therefore destroyed before it, so the subscriptions end first.
  struct Listener : Tracked {
  } listener;  // owns the test's subscriptions
};

struct RemoteConfigLaunchTest : RemoteConfigLaunch, testing::WithParamInterface<Fetch> {};

// The built-in bonus is 20, and the server says 75.
TEST_P(RemoteConfigLaunchTest, NewValuesCountOnlyIfTheyCameInTimeOrInAnEarlierLaunch) {
  const Fetch& fetch = GetParam();
  UserData::InitUserData();
  Serve("remote_config.json", R"({"RCJV_BONUS_DAILY": "75"})");
  int activations = 0;
  JV_RemoteConfigController::OnFetchActivated.Subscribe(listener, [&] { ++activations; });

  EXPECT_NEAR(Launch(fetch.fault), fetch.startUpSeconds, 0.1);
  // Gives a late fetch time to arrive: "Slow" needs 5 seconds, while the start waits for 3. Its
  // values must be stored for the next launch without changing this one.
  RunFor(10);
  EXPECT_EQ(activations, fetch.activations);
  EXPECT_EQ(CountLogged(fetch.line), 1);
  EXPECT_EQ(DailyBonus(), fetch.bonusInThisLaunch);
  // A failed fetch does not stop the service from starting; the error surfaces when the task's
  // result is asked for.
  if (service->RemoteConfigTask.IsFaulted()) {
    ExpectError("Fetch encountered an error.");
    EXPECT_ANY_THROW(service->RemoteConfigTask.Result());
  }

  // The second launch hangs, so nothing new can come from the server and the bonus is what the
  // first launch left behind.
  Launch(R"({"hang": true})");
  EXPECT_EQ(DailyBonus(), fetch.bonusInTheNext);
  EXPECT_EQ(RemoteConfig::GetRCValueStr(RCGameKeys::RCG_Cheat_1_Gems_Cost), "1");
}

// There is one activation at each start, and "Quick" has a second for the values that came in
// time. "Failing" ends at once, whereas "Hanging" uses up the full 3 seconds.
INSTANTIATE_TEST_SUITE_P(
    Fetches, RemoteConfigLaunchTest,
    testing::Values(
        Fetch{"Quick", R"({"delay": 1})", 1, 2, "Fetching completed in time: 1.0", 75, 75},
        Fetch{"Slow", R"({"delay": 5})", 3, 1, "Fetching was longer than 3 seconds.", 20, 75},
        Fetch{"Failing", R"({"fail": true})", 0, 1, "Fetch failed for unknown reason", 20, 20},
        Fetch{"Hanging", R"({"hang": true})", 3, 1, "Latest Fetch call still pending.", 20, 20}),
    [](const auto& info) { return info.param.name; });

// PlayFab starts as soon as the second wave does, before remote config has installed its
// defaults, and reads its catalog then: it must read what it would read after.
using RemoteConfigEarlyReadTest = RemoteConfigLaunch;

TEST_F(RemoteConfigEarlyReadTest, BeforeTheDefaultsAreInAFrameworkKeyReadsAsItsDefault) {
  UserData::InitUserData();
  Serve("remote_config.json", R"({"RCJV_PLAYFAB_CATALOG_ID": "Holiday"})");
  const auto catalog = [] {
    return RemoteConfig::GetRCValueStr(RCJV_PLAYFAB_CATALOG_ID, "fallback");
  };
  const auto surveys = [] { return RemoteConfig::GetRCValueStr(RCJV_SURVEYS_CONFIG, "none"); };

  EXPECT_EQ(catalog(), "Main") << "before remote config exists";
  // Not awaited on purpose: the reads that follow happen while the start is still under way.
  Task<> start = service.emplace().InitializeService();
  EXPECT_EQ(catalog(), "Main") << "while it installs the defaults";
  EXPECT_EQ(surveys(), "none") << "a key whose default is empty";
  Await(std::move(start));
  EXPECT_EQ(catalog(), "Holiday") << "fetched in time";

  // The next launch knows the value it activated before it installs anything.
  RestartServices();
  Serve("faults.json", R"({"remote_config": {"hang": true}})");
  // The service is built but not initialised, so "Holiday" can only come from what the last launch
  // stored.
  service.emplace();
  EXPECT_EQ(catalog(), "Holiday");
}

using RemoteConfigDefaultsTest = EngineTest;

// The first "RCJV_BONUS_DAILY" stands: neither the repeated "2" nor the game key's "5" replaces
// it. The flag decides whether the conditionals count: "RCG_A" is 6 from the game keys without
// them and 4 with them.
TEST_F(RemoteConfigDefaultsTest, OverridesApplyInOrderAndABadEntryIsSkipped) {
  ExpectError("\"RCJV_BONUS_DAILY\" is skipped");
  ExpectError("\"Unknown\" is skipped");
  JV_GameSettings settings;
  settings.sdkRemoteConfigOverrides.emplace().rcOverrides = {{"RCJV_BONUS_DAILY", "1"},
                                                             {"RCJV_BONUS_DAILY", "2"}};
  settings.sdkRemoteConfigConditionals.emplace().rcOverrides = {{"Unknown", "3"}, {"RCG_A", "4"}};
  const JV_RCGameKeysScriptable gameKeys{{{"RCJV_BONUS_DAILY", "5"}, {"RCG_A", "6"}}};

  const auto defaults = GetRCValuesDefaults(settings, gameKeys, false);
  // The last 1 is "RCG_A", which the game keys add; "Unknown" adds nothing.
  EXPECT_EQ(defaults.size(), 46 + 1 + 1);
  EXPECT_EQ(defaults.at("RCJV_BONUS_DAILY"), "1");
  EXPECT_EQ(defaults.at("RCG_A"), "6");
  EXPECT_EQ(defaults.at("RCJV_HOME_BTNS_ORDER"), "[]");
  EXPECT_EQ(GetRCValuesDefaults(settings, gameKeys, true).at("RCG_A"), "4");
}

TEST_F(RemoteConfigDefaultsTest, WithoutOverridesEveryKeyHasItsBuiltInDefaultUnderItsOwnName) {
  const auto defaults = GetRCValuesDefaults(JV_GameSettings{}, JV_RCGameKeysScriptable{}, true);

  EXPECT_EQ(defaults.size(), 46 + 1);
  for (const auto key : EnumValues<RCJorvaneInternal>()) {
    EXPECT_EQ(defaults.at(std::string(EnumName(key))), GetStringValue(key)) << EnumName(key);
  }
  EXPECT_EQ(defaults.at("BONUS_WIN_CHALL"), "120");
  EXPECT_EQ(defaults.at("RCJV_SURVEYS_CONFIG"), "");
  EXPECT_THAT(defaults.at("RCJV_Currency_Default"), testing::HasSubstr(R"("amount":50)"));
}

TEST(RemoteConfigKeys, EveryDefaultThatLooksLikeJsonIsJson) {
  for (const auto key : EnumValues<RCJorvaneInternal>()) {
    const std::string_view text = GetStringValue(key);
    // Only a text whose first character is a brace or bracket is parsed, so plain and empty
    // defaults pass.
    if (text.find_first_of("{[") == 0) EXPECT_NO_THROW(ParseJson(text)) << EnumName(key);
  }
}

}  // namespace
}  // namespace Jorvane
