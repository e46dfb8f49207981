/*
 * Plays the app from launch to the table and back, then reads the recorded calls to the analytics
 * services and firestore to see which events, properties and user documents went out, and in what
 * order. The event checks read only the names added since the previous check, so steps and checks
 * depend on their order. Other tests look at uploads across an outage, at strings served from
 * firestore, and at reaching the table while one service is slow, failing or silent. Served files
 * are put in place before the launch that is to read them.
 */
#include <gmock/gmock.h>

#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class AnalyticsJourney : public Journey {
 protected:
  using Names = std::vector<std::string>;

  // The names in one kind of call, since the last time that they were asked for.
  Names NewNames(const std::string& service, const std::string& call) {
    Names names;
    for (const Json& line : Calls(service, call)) names.push_back(line["args"]["name"]);
    // The list holds the whole log, so what was handed out before is cut off its front.
    // std::exchange stores the new total and returns the old one: with 5 names at the first call
    // and 10 at the second, the second erases 5 and returns the last 5. This needs a log that only
    // grows, across relaunches too, and call names that differ between services, since the count
    // is kept by call name alone.
    names.erase(names.begin(), names.begin() + std::exchange(seen_[call], std::ssize(names)));
    return names;
  }
  Names Events() { return NewNames("firebase_analytics", "LogEvent"); }
  Names Properties() { return NewNames("firebase_analytics", "SetUserProperty"); }

  // Reading does not use these up, unlike the names: index 0 stays the first upload of the test.
  std::vector<Json> Uploads() const {
    std::vector<Json> documents;
    for (const Json& line : Calls("firestore", "Set")) documents.push_back(line["args"]["fields"]);
    return documents;
  }

 private:
  std::map<std::string, std::ptrdiff_t> seen_;
};

TEST_F(AnalyticsJourney, TheHomeScreenTakesATapWithinThirtyFrames) {
  Launch();
  // Half a second is thirty frames at sixty a second. WaitFor would not do here, as it would let a
  // slower screen pass.
  Wait(0.5);
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(AnalyticsJourney, AFirstDayOfPlayAndTheReturns) {
  Launch();
  WaitFor("Play");
  EXPECT_THAT(Events(), ElementsAre("onboarding_start", "login", "pwk_install", "screen_view_home",
                                    "onboarding_notifications_screen"));
  EXPECT_THAT(
      Properties(),
      ElementsAre("Onboarding_Journey_Compl", "PWK_Lifecycle_Segment", "PWK_Engagement_Segment",
                  "PWK_Main_Persona", "Preferred_Mode", "Preferred_Mode_1W", "Preferred_Mode_1M",
                  "Onboarding_Notif_Enabled", "Onboarding_IDFA_Authorized", "Install_Date",
                  "Last_Open_Date", "Music_Enabled", "Custom_Bkg_Enabled", "Custom_Pieces_Enabled",
                  "Notification_Preference", "Appsflyer_User_ID", "Ads_Enabled",
                  "Onboarding_review_submit", "First_Install_Version", "sign_up_method",
                  "AB_Test_Group", "AB_Test_Group", "Last_Open_Date",
                  // A new player is opted in to reminders without being asked.
                  "Notification_Preference", "Onboarding_Notif_Enabled"));
  EXPECT_THAT(NewNames("appsflyer", "sendEvent"),
              ElementsAre("pwk_install", "app_open", "screen_view_home"));

  // The game starts as its scene is built, so before the scene counts as shown.
  Tap("Play");
  WaitFor("SeeCards");
  EXPECT_THAT(Events(),
              ElementsAre("game_started", "new_user_conversion", "user_d1_engaged_high_conversion",
                          "user_d3_engaged_high_conversion", "screen_view_gameboard"));
  EXPECT_THAT(Properties(), ElementsAre("PWK_Lifecycle_Segment", "PWK_Main_Persona",
                                        "PWK_Engagement_Segment", "PWK_Main_Persona"));

  // Bids of 13 soon lose the game.
  while (true) {
    for (const char* control : {"SeeCards", "Bid13", "Bid"}) Tap(control);
    // Leaving before the check below keeps the last round's events unread, so that they are
    // compared after the loop, where a game end takes the place of a round end.
    if (Do("play round")["prompt"] != "RoundOver") break;
    EXPECT_THAT(Events(), ElementsAre("round_ended", "screen_view_round_end"));
    Tap("NextRound");
  }
  EXPECT_THAT(Events(), ElementsAre("round_ended", "screen_view_game_end"));
  Tap("NewGame");
  WaitFor("SeeCards");
  // The end of the game is reported only as the next one starts: game_ended was not among the
  // events of the end screen.
  EXPECT_THAT(Events(),
              ElementsAre("user_new_conversion", "pwk_conversion_critical_event_1",
                          "pwk_conversion_critical_event_9", "pwk_conversion_critical_event_17",
                          "pwk_conversion_critical_event_18", "user_new_engaged_conversion",
                          "game_ended", "game_started", "screen_view_gameboard"));
  // Discards the properties set during the rounds, so that the check after the relaunch sees only
  // those of that launch.
  Properties();

  Relaunch();
  WaitFor("Play");
  EXPECT_THAT(Events(), ElementsAre("login", "retention_d0", "pwk_conversion_critical_event_4",
                                    "pwk_conversion_critical_event_12", "screen_view_home"));
  EXPECT_THAT(Properties(), Not(Contains("Install_Date")));

  Kill();
  Relaunch();
  WaitFor("Play");
  // A second return on the same day logs in again but does not repeat retention_d0.
  EXPECT_THAT(Events(), ElementsAre("login", "screen_view_home"));

  Relaunch(std::chrono::days(3));
  Wait(1);
  EXPECT_THAT(Events(), ElementsAre("login", "retention_d3", "screen_view_home"));
}

TEST_F(AnalyticsJourney, TheUserDocumentIsUploadedAtItsIntervalWhateverBecameOfTheLastOne) {
  Serve("remote_config.json", R"({"RCJV_FSTORE_UPDATE_INTERVAL_SEC": "20"})");
  Launch();
  Wait(2);
  ASSERT_EQ(Uploads().size(), 1u);
  const Json first = Uploads()[0];
  EXPECT_EQ(first["PWK_Lifecycle_Segment"], "Install");
  EXPECT_EQ(first["Current_Gems_Total"], 50);
  EXPECT_EQ(first["App_On_Screen_1D"], 1);
  EXPECT_EQ(first["Network_OfflineRatio_1D"], 0);
  // This field is left out altogether, while the offline ratio above is sent as 0.
  EXPECT_FALSE(first.contains("Gems_Won_1D"));
  EXPECT_EQ(Calls("firestore", "Set")[0]["args"]["path"],
            "users/" + first["PWK_ID"].get<std::string>());

  Do("network off");
  ExpectError("Cannot update user data on firestore");
  ExpectError("firestore cannot be reached");
  // One second more than the served interval of 20, so that one upload falls due while the network
  // is off. The same wait with the network on then brings the next one. The failed attempt is
  // logged but adds no Set call, which makes two uploads and not three.
  Wait(21);
  Do("network on");
  Tap("Play");
  Wait(21);
  EXPECT_EQ(CountLogged("User data update on firestore failed"), 1);
  ASSERT_EQ(Uploads().size(), 2u);
  EXPECT_EQ(Uploads()[1]["Games_started_Total"], 1);
  EXPECT_EQ(Uploads()[1]["PWK_Lifecycle_Segment"], "New_User");
}

TEST_F(AnalyticsJourney, RemoteStringsOverrideTheShippedOnes) {
  Serve("firestore/localization/en.json", R"({"GM_GameMode_Play": "Deal me in"})");
  Launch();
  WaitFor("Play");
  EXPECT_TRUE(Shows("Deal me in"));
}

// One way to break one service, as JSON text for faults.json, with the errors that the app is then
// expected to log. No errors means that the fault passes quietly.
struct Fault {
  const char* service;
  const char* fault;
  std::vector<const char*> errors;
};

struct FaultyService : Journey, testing::WithParamInterface<Fault> {};

TEST_P(FaultyService, DoesNotKeepThePlayerFromTheTable) {
  const auto& [service, fault, errors] = GetParam();
  // Doubled braces come out as single ones, giving for example {"auth": {"delay": 5}}.
  Serve("faults.json", fmt::format(R"({{"{}": {}}})", service, fault));
  for (const char* error : errors) ExpectError(error);
  Launch();
  Tap("Play");
  WaitFor("SeeCards");
  // Stays at the table beyond the five-second delays and the lookup's timeout, so that late
  // answers and errors arrive while the test still runs.
  Wait(10);
}

std::vector<Fault> Faults() {
  constexpr const char* kSlow = R"({"delay": 5})";
  constexpr const char* kFails = R"({"fail": true})";
  constexpr const char* kHangs = R"({"hang": true})";
  // A sign-in that hangs is not among them: start-up waits for it.
  std::vector<Fault> faults = {
      {"auth", kSlow},
      {"auth",
       kFails,
       {"Firebase Login Exception", "not signed in", "on firestore", "from firestore"}},
      {"firestore", kSlow},
      {"firestore", kFails, {"firestore"}},
      {"firestore", kHangs},
  };
  // The lookup gives up after five seconds, and the player is then taken as not located.
  constexpr const char* kFailedLookup = "GeoLocation status: failed to locate";
  // Two seconds are within the lookup's five, so this case expects no error.
  faults.push_back({"geolocation", R"({"delay": 2})"});
  faults.push_back({"geolocation", kFails, {kFailedLookup, "geolocation is unavailable"}});
  faults.push_back({"geolocation", kHangs, {kFailedLookup, "Request timeout"}});
  for (const char* service : {"appsflyer", "facebook", "messaging"}) {
    for (const char* fault : {kSlow, kFails, kHangs}) faults.push_back({service, fault});
  }
  for (const char* service : {"firebase_analytics", "crashlytics", "amplitude", "bugsnag"}) {
    faults.push_back({service, kFails});
  }
  return faults;
}

// GoogleTest calls this to describe a parameter. Skipping the opening brace and quote leaves four
// letters of the fault: "dela", "fail" or "hang".
void PrintTo(const Fault& fault, std::ostream* out) {
  *out << fault.service << " " << std::string_view(fault.fault).substr(2, 4);
}

INSTANTIATE_TEST_SUITE_P(Each, FaultyService, testing::ValuesIn(Faults()));

}  // namespace
}  // namespace Jorvane
