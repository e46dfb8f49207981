/*
 * Checks which analytics events are sent, to which SDKs and how often. Calls on the manager pass
 * through consent, the once-only rule and the event's mask before they reach the simulated SDKs,
 * whose recorded calls the tests read back. Counters live in the preferences and are kept apart
 * from sending, so an event can be counted without going anywhere. Later tests cover retention,
 * onboarding, remote thresholds, purchases, crash reports and attribution. Most of them call Start
 * first, since the manager neither counts nor sends before it.
 */
#include <gmock/gmock.h>

#include "app/wiring/wiring.h"
#include "core/log/debug.h"
#include "core/scenes/scene_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/analytics/providers/amplitude_controller.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "engagement/analytics/providers/bugsnag_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/preferences.h"
#include "support/backend_fixture.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Event;
using testing::ElementsAre;
using testing::IsEmpty;

// Prepares the user data and the wiring but leaves the services stopped, so that a test can act
// before the start. Results can be read in two ways: Sent gives the events reported for Firebase,
// and Arguments gives what a simulated SDK was called with.
class AnalyticsTest : public BackendTest {
 protected:
  AnalyticsTest() {
    UserData::InitUserData();
    WireAnalytics();
    JV_AnalyticsManager::OnEventSentAction.Subscribe(
        listener, [this](JV_ExternalSdks sdk, JV_Analytics_Event event, const JV_Parameters&) {
          // An event is announced once per SDK. Keeping Firebase alone stops an event with several
          // targets from appearing several times.
          if (sdk == JV_ExternalSdks::Firebase) sent_.push_back(event);
        });
  }

  void Start() {
    appsflyer.InitializeService();
    JV_AmplitudeController::instance().InitializeService();
    // Consent is given before the manager starts, so nothing is held back in the tests that use
    // this.
    manager.SetGdprConsent(true);
    manager.InitializeService();
  }

  // The events for Firebase since the last call.
  std::vector<JV_Analytics_Event> Sent() { return std::exchange(sent_, {}); }

  std::vector<Json> Arguments(std::string_view service, std::string_view call) const {
    std::vector<Json> arguments;
    // The records keep the order of the calls, so an index into the result is also a position in
    // time.
    for (const Json& line : CallsTo(service)) {
      if (line["call"] == call) arguments.push_back(line["args"]);
    }
    return arguments;
  }

  // The latest value that Firebase has.
  std::string Property(std::string_view name) const {
    // Tells a property that was never sent from one that was sent with an empty value.
    std::string value = "(never sent)";
    for (const Json& property : Arguments("firebase_analytics", "SetUserProperty")) {
      // There is no early exit, as a later record has to replace an earlier one.
      if (property["name"] == name) value = property["value"];
    }
    return value;
  }

  JV_AnalyticsManager& manager = JV_AnalyticsManager::instance();
  JV_AppsflyerController& appsflyer = JV_AppsflyerController::instance();
  struct Listener : Tracked {
  } listener;

 private:
  std::vector<JV_Analytics_Event> sent_;
};

// The dashboards and the stored counters depend on these numbers.
TEST(EventCatalogue, GivesEveryEventItsMaskAndOnceOnlyFlag) {
  // A mask is a sum of bits, one for each target: 22 is 16 + 4 + 2, and 62 is 32 + 16 + 8 + 4 + 2.
  // The ranges include both ends and together cover the numbers 0 to 101, which makes 102 events.
  // An event that is added or moved has to be entered here as well.
  const struct {
    int mask;
    bool once;
    std::vector<std::pair<int, int>> ranges;
  } groups[] = {
      {2, true, {{0, 8}, {56, 56}, {75, 75}, {99, 99}}},
      {2, false, {{10, 10}, {14, 14}, {17, 17}, {19, 19}, {30, 30}, {32, 32}}},
      {2, false, {{58, 63}, {65, 68}, {70, 74}, {98, 98}, {100, 100}}},
      {6, false, {{13, 13}, {15, 16}, {21, 21}, {57, 57}, {64, 64}, {69, 69}}},
      {4, false, {{18, 18}}},
      {46, true, {{20, 20}, {22, 28}}},
      {38, true, {{35, 55}, {76, 79}}},
      {22, true, {{80, 95}}},
      {62, true, {{96, 97}}},
      {1, false, {{9, 9}, {11, 12}, {29, 29}, {31, 31}, {33, 34}, {101, 101}}},
  };
  EventTable table = CreateJVEvents();
  EXPECT_EQ(table.size(), 102u);
  for (const auto& [mask, once, ranges] : groups) {
    for (const auto& [first, last] : ranges) {
      for (int number = first; number <= last; ++number) {
        // Each entry is taken out as it is checked. A table that is empty at the end therefore
        // holds no event that the groups forgot.
        const auto record = table.extract(static_cast<JV_Analytics_Event>(number)).mapped();
        EXPECT_EQ(static_cast<int>(record.sdksToInform), mask) << EnumName(record.evtType);
        EXPECT_EQ(record.single, once) << EnumName(record.evtType);
      }
    }
  }
  EXPECT_THAT(table, IsEmpty());
}

TEST_F(AnalyticsTest, CountsAnEventAndRoutesItByItsMask) {
  manager.OnGameStarted(GameStartedType::VsRobot, 3, false);
  EXPECT_FALSE(Preferences::HasKey("Game_Started_TimesSent")) << "counted before the start";

  Start();
  // Two rounds show the difference between events that repeat and those that are sent only once.
  for (int i = 0; i < 2; ++i) {
    manager.OnGameStarted(GameStartedType::VsRobot, 3, false);
    manager.TriggerEvent(Pwk_Conversion_Critical_Event_17);
    manager.OnAdShown(JV_Analytics_Ad_Type::Banner);
  }
  EXPECT_EQ(Preferences::GetInt("Game_Started_TimesSent"), 2);
  // The advert is counted both times although it does not show up among the events for Firebase.
  EXPECT_EQ(Preferences::GetInt("Ad_Impression_TimesSent"), 2);
  // The second trigger of a once-only event is dropped completely: it is neither counted nor sent.
  EXPECT_EQ(Preferences::GetInt("Pwk_Conversion_Critical_Event_17_TimesSent"), 1);
  EXPECT_THAT(Sent(), ElementsAre(Game_Started, Pwk_Conversion_Critical_Event_17, Game_Started));

  EXPECT_EQ(JsonText(Arguments("firebase_analytics", "LogEvent").at(0)),
            R"({"name":"game_started","parameters":{"mode":3}})");
  // AppsFlyer gets its parameters as text, so the 3 arrives in quotes, while Firebase gets a
  // number.
  EXPECT_EQ(JsonText(Arguments("appsflyer", "sendEvent").at(0)),
            R"({"name":"game_started","parameters":{"mode":"3"}})");
  // Game_Started does not go to Amplitude, which leaves the single critical event.
  ASSERT_EQ(Arguments("amplitude", "logEvent").size(), 1u);
  EXPECT_EQ(Arguments("amplitude", "logEvent")[0]["name"], "pwk_conversion_critical_event_17");
}

TEST_F(AnalyticsTest, SendsAnSdkAllItsEventsWithoutCountingThem) {
  Start();
  manager.SendAllEventsToProvider(JV_ExternalSdks::Appsflyer);
  // In the catalogue above, 59 masks contain the 4: 7 with mask 6, 1 with 4, 8 with 46, 25 with
  // 38, 16 with 22 and 2 with 62.
  EXPECT_EQ(Arguments("appsflyer", "sendEvent").size(), 59u);
  EXPECT_EQ(manager.TriggerCount(PWK_Install), 0);
}

TEST_F(AnalyticsTest, ACustomEventReachesNoSdkAndIsNotCounted) {
  Start();
  // Starting the services may already have made calls, so the test compares with this number and
  // not with zero.
  const std::size_t calls = CallsTo("firebase_analytics").size() + CallsTo("appsflyer").size();
  manager.SendCustomEvent(Game_Started, {{"mode", 3}});
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(manager.TriggerCount(Game_Started), 0);
  EXPECT_EQ(CallsTo("firebase_analytics").size() + CallsTo("appsflyer").size(), calls);
}

TEST_F(AnalyticsTest, NothingIsCollectedWhileConsentIsWithdrawn) {
  const auto callCount = [&] {
    std::size_t count = 0;
    for (const auto* service : {"firebase_analytics", "crashlytics", "appsflyer", "amplitude"}) {
      count += CallsTo(service).size();
    }
    return count;
  };
  Start();
  manager.SetGdprConsent(false);
  // Taken after the withdrawal, so that calls made by the withdrawal itself do not count.
  const std::size_t before = callCount();
  manager.TriggerEvent(Pwk_Conversion_Critical_Event_1);
  manager.OnRateOurAppSubmited();
  manager.LogCrashlytics("note");
  manager.SetGdprConsent(true);
  // Giving consent again does not send what was triggered in the meantime. Those events are lost
  // and not queued.
  EXPECT_EQ(callCount(), before);

  manager.TriggerEvent(Pwk_Conversion_Critical_Event_2);
  // One event adds three calls, one for each SDK that it goes to.
  EXPECT_EQ(callCount(), before + 3);
}

TEST_F(AnalyticsTest, RetentionFollowsTheDaysSinceTheInstall) {
  Start();
  // A first day of 0 means a new install. An open on the same day as the last one is D0, even 40
  // days after the first. Otherwise the highest step reached counts: day 106 is 6 days after day
  // 100 and gives D3, and day 107 gives D7. A clock that was set back, as in 101 to 99, gives D1.
  const struct {
    int first, last, today;
    JV_Analytics_Event event;
  } cases[] = {
      {0, 0, 100, PWK_Install},       {100, 140, 140, Retention_D0},
      {100, 100, 102, Retention_D1},  {100, 101, 99, Retention_D1},
      {100, 100, 103, Retention_D3},  {100, 100, 106, Retention_D3},
      {100, 100, 107, Retention_D7},  {100, 100, 110, Retention_D10},
      {100, 100, 129, Retention_D10}, {100, 100, 130, Retention_D30},
      {100, 100, 189, Retention_D30}, {100, 100, 190, Retention_D90},
  };
  for (const auto& c : cases) {
    // Clears the counters, without which a once-only event would not be sent again for the next
    // case and App_Open would go on rising.
    Preferences::DeleteAll();
    manager.OnAppOpened({c.first, c.last, c.today, DateTime::Of(2026, 3, 14, 15, 7, 9)});
    EXPECT_THAT(Sent(), ElementsAre(c.event)) << c.today;
    EXPECT_EQ(manager.TriggerCount(App_Open), 1);
  }
  EXPECT_EQ(Property("Last_Open_Date"), "3/14/2026 3:07:09 PM");

  ExpectError("Retention unwanted behaviour [diff == 0] : 100, 101, 100");
  // Today is the first day, yet the last open lies a day later. This is reported as an error and
  // then counted as D1.
  manager.OnAppOpened({100, 101, 100});
  EXPECT_THAT(Sent(), ElementsAre(Retention_D1));
}

TEST_F(AnalyticsTest, EverySegmentPersonaAndScreenFindsItsEvent) {
  Start();
  std::vector<std::string> filters;
  // Writes each filter as name=value, so the last segment can be compared in one piece.
  JV_AnalyticsManager::OnCustomFilter.Subscribe(
      listener, [&](auto& name, auto& value) { filters.push_back(name + "=" + value); });

  for (const auto persona : EnumValues<JV_Analytics_Persona>()) {
    manager.OnPersonnaConversion(persona);
  }
  EXPECT_EQ(Sent().size(), 19u);
  for (const auto screen : EnumValues<JV_Analytics_Screen>()) manager.SendScreenViewEvent(screen);
  EXPECT_EQ(Sent().size(), 18u);  // but for `Null`, and the survey, which is only counted
  EXPECT_EQ(manager.TriggerCount(Screen_View_survey), 1);

  for (const auto lifecycle : EnumValues<PWK_Lifecycle>()) manager.OnPWKLifecycleChanged(lifecycle);
  // Other events may come along with a change of lifecycle, so only the presence of these five is
  // checked.
  EXPECT_THAT(Sent(),
              testing::IsSupersetOf({New_User_Conversion, User_New_Conversion, User_M1_Conversion,
                                     User_Retained_Conversion, User_Resurected_Conversion}));
  EXPECT_EQ(filters.back(), "PWK_Lifecycle_Segment=User_Resurrected");
}

TEST_F(AnalyticsTest, CriticalEventsWaitForTheNewUserAndThenFollowEachFact) {
  const auto critical = [&] {
    std::vector<int> numbers;
    for (const auto event : Sent()) {
      // Turns an event into its number from 1 to 18. This relies on the critical events standing
      // next to each other in the enum. Everything outside that range is ignored.
      const int number =
          static_cast<int>(event) - static_cast<int>(Pwk_Conversion_Critical_Event_1);
      if (number >= 0 && number < 18) numbers.push_back(number + 1);
    }
    return numbers;
  };
  Start();
  manager.OnCheatUsed("Undo");
  // Before the user is known to be new, nothing critical goes out.
  EXPECT_THAT(critical(), IsEmpty());
  manager.OnPWKLifecycleChanged(PWK_Lifecycle::User_New);
  EXPECT_THAT(critical(), ElementsAre(1, 2));
  manager.OnCustomizationScreenShown();
  EXPECT_THAT(critical(), ElementsAre(3, 7));
  UserData::preferences().ToggleNotificationsOptIn(false);
  // Opting out is not one of the facts that count, but the property is updated all the same.
  EXPECT_THAT(critical(), IsEmpty());
  EXPECT_EQ(Property("Notification_Preference"), "null");
  UserData::preferences().ToggleNotificationsOptIn(true);
  EXPECT_THAT(critical(), ElementsAre(9, 10, 11, 15));
  EXPECT_EQ(Property("Notification_Preference"), "Afternoon");
  manager.OnAppOpened({100, 100, 100});
  // With these, 1 to 16 have each been sent once. Number 18 follows below, and 17 does not occur
  // in this test.
  EXPECT_THAT(critical(), ElementsAre(4, 5, 6, 8, 12, 13, 14, 16));
  manager.OnPersonnaConversion(JV_Analytics_Persona::User_D3_Engaged_High);
  EXPECT_THAT(critical(), ElementsAre(18));
}

TEST_F(AnalyticsTest, TheOnboardingJourneyEndsAtTheFirstEventAfterItsLastStep) {
  SceneController::currentScene = GameScene::LoadingScreen;
  Start();
  UserData::userStats().SetPlayerLifecycle(PWK_Lifecycle::New_User);
  manager.OnGameplayOnboardingStarted();
  manager.OnGameplayOnboardingEnded();
  manager.OnStoreScreenShown("");
  manager.OnNotificationsConsentScreenResult(true);
  manager.OnCustomizationScreenShown();
  // All steps but the review are done, so the journey is still open.
  EXPECT_FALSE(manager.OnBoardingCompleted());

  // The review is written straight into the user data, past the manager. The manager notices only
  // when its next event arrives.
  UserData::preferences().rateOurAppSettings.ReviewSubmited(5);
  // Throws away what the steps so far have sent, so that the list below starts after them.
  Sent();
  manager.OnApplicationFocus(false);  // an event that reaches no SDK will do
  manager.OnRoundCompleted();
  // The completion comes before the round because the change of focus has already set it off.
  EXPECT_THAT(Sent(), ElementsAre(Onboarding_Journey_Complete, Round_Ended));
  EXPECT_EQ(Property("Onboarding_Journey_Compl"), "true");
  EXPECT_EQ(Property("PWK_Main_Persona"), "New_Onboarded");
}

TEST_F(AnalyticsTest, OnlyAReturnFromTheBackgroundCounts) {
  Start();
  // The first true follows no background and is ignored. Both false values count as going to the
  // background, the next true is the one real return, and the last changes nothing.
  for (const bool hasFocus : {true, false, false, true, true}) manager.OnApplicationFocus(hasFocus);
  EXPECT_EQ(manager.TriggerCount(App_Background), 2);
  EXPECT_EQ(manager.TriggerCount(App_Foreground), 1);
  EXPECT_EQ(UserData::userStats().GetStatValue(UserGameStatisticType::AppOnScreen, 0), 1);
}

TEST_F(AnalyticsTest, UnreadableThresholdsLeaveThoseInForce) {
  // Every other key gives an empty text, so only the engagement thresholds are set.
  RemoteConfig::SetSource({.text = [](const std::string& key) {
    return key == "RCJV_ENGAGEMENT" ? R"({"EngagedGamesStartedCount":3})" : "";
  }});
  Start();
  EXPECT_EQ(UserStatistics::engagementConfig.EngagedGamesStartedCount, 3);
  ExpectError("RCJV_ENGAGEMENT");
  RemoteConfig::SetSource({.text = [](const std::string&) { return std::string("{broken"); }});
  JV_RemoteConfigController::OnFetchActivated.Raise();
  EXPECT_EQ(UserStatistics::engagementConfig.EngagedGamesStartedCount, 3) << "unreadable, kept";
  // The group is taken over as plain text, so the same broken value that fails as JSON is sent
  // unchanged.
  EXPECT_EQ(Property("AB_Test_Group"), "{broken");
}

TEST_F(AnalyticsTest, ReadsTheThresholdsAtTheFirstActivationAndTheGroupAtEach) {
  Start();
  for (const int count : {4, 9}) {
    RemoteConfig::SetSource({.text = [count](const std::string& key) {
      // The doubled braces are how fmt writes a single one. Only the last pair is replaced by the
      // count.
      return key == "RCJV_ENGAGEMENT" ? fmt::format(R"({{"EngagedGamesStartedCount":{}}})", count)
                                      : fmt::format("Group{}", count);
    }});
    JV_RemoteConfigController::OnFetchActivated.Raise();
  }
  // The second activation offers 9, but the thresholds keep the 4 from the first. Only the group
  // moves on.
  EXPECT_EQ(UserStatistics::engagementConfig.EngagedGamesStartedCount, 4);
  EXPECT_EQ(Property("AB_Test_Group"), "Group9");
}

TEST_F(AnalyticsTest, APurchaseWithoutItemsIsStillReported) {
  Start();
  manager.OnPurchaseCompleted({"USD", {{"Gems100", 199}, {"Other", 5}}});
  ExpectError("Sending Af_purchase event");
  ExpectError("holds no item");
  manager.OnPurchaseCompleted({"EUR"});

  const std::vector<Json> events = Arguments("firebase_analytics", "LogEvent");
  // Revenue, quantity and content type describe the first item alone. The second, worth 5, is not
  // added to the 199.
  EXPECT_EQ(
      JsonText(events.at(0)["parameters"]),
      R"({"af_currency":"USD","af_revenue":199,"af_quantity":1,"af_content_type":"Gems100"})");
  // Without items the fields that describe one are left out, and the event goes out with its
  // currency.
  EXPECT_EQ(JsonText(events.at(1)["parameters"]), R"({"af_currency":"EUR"})");
}

TEST_F(AnalyticsTest, BugsnagMissesAnEarlyExceptionAndCrashlyticsKeepsItUntilConsent) {
  ExpectError("trouble");
  // Logged before any of the services has started.
  Debug::LogException(std::runtime_error("early trouble"), ExceptionSource::GM);
  Await(JV_BugsnagController::instance().InitializeService());
  Debug::LogException(std::runtime_error("late trouble"), ExceptionSource::JV);
  // Bugsnag reports only what is logged after its start, so the early exception does not reach it
  // later either.
  ASSERT_EQ(CallsTo("bugsnag").size(), 1u);
  EXPECT_EQ(JsonText(CallsTo("bugsnag")[0]["args"]),
            R"({"message":"late trouble","severity":"Error","releaseStage":"production"})");
  EXPECT_THAT(CallsTo("crashlytics"), IsEmpty());

  Start();
  const std::vector<Json> reports = Arguments("crashlytics", "LogException");
  // Start gives the consent, and both exceptions that were held until then arrive in the order in
  // which they were logged.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(JsonText(reports[0]), R"({"source":"[GM]: ","message":"early trouble"})");
}

TEST_F(AnalyticsTest, AnInviteLinkComesInTimeOrIsEmpty) {
  Start();
  ExpectError("The operation has timed out");
  // A delay of 3 seconds is within the limit of 10 and leaves no error. A refusal gives the SDK's
  // message, and a call that never answers runs into the limit.
  const struct {
    const char* fault;
    const char* error;
  } cases[] = {
      {R"({"delay": 3})", ""},
      {R"({"fail": true})", "appsflyer is unavailable"},
      {R"({"hang": true})", "The operation has timed out"},
  };
  for (const auto& c : cases) {
    Serve("faults.json", fmt::format(R"({{"appsflyer": {}}})", c.fault));
    // The test waits half a second longer than the call's own limit, so that this limit is the one
    // that ends the wait.
    const std::string link = Await(appsflyer.GenerateUserInviteLinkTimeout(10), 10.5);
    EXPECT_EQ(appsflyer.lastError, c.error);
    // There is a link exactly when there is no error. A failure gives a text that is no link and
    // does not throw.
    EXPECT_EQ(link.starts_with("https://"), appsflyer.lastError.empty()) << link;
  }
  // Of the three cases only the hanging one writes this to the log.
  EXPECT_EQ(CountLogged("timed out"), 1);
}

TEST_F(AnalyticsTest, AppsFlyerTellsTheInstallsOriginAndOpensAPromotedApp) {
  Json origin;
  JV_AppsflyerController::OnConversionDataSuccessAction.Subscribe(
      listener, [&](const Json& data) { origin = data; });
  // Has to be in place before the start, which is when the SDK asks where the install came from.
  Serve("attribution.json", R"({"media_source": "radio"})");
  Start();
  appsflyer.CrossPromoteApp("com.example.hearts&x=1");
  // Both the conversion data and the opening of the store take some time to arrive.
  RunFor(2);
  EXPECT_EQ(JsonText(origin),
            R"({"af_status":"Organic","is_first_launch":true,"media_source":"radio"})");
  // The & and = are escaped, so the app's id cannot add a parameter of its own to the store link.
  EXPECT_THAT(Device().openedUrls, ElementsAre("market://details?id=com.example.hearts%26x%3D1"));
  EXPECT_EQ(Arguments("appsflyer", "attributeAndOpenStore").at(0)["parameters"]["pwk_user_id"],
            *UserData::preferences().PWKID);
}

}  // namespace
}  // namespace Jorvane
