/*
 * Checks when the app asks for consent and what it sends before and after the answer, for players
 * in Germany, in California, elsewhere and not located. A test serves a location or a fault,
 * launches, answers on screen, and then counts the recorded calls to the collecting services and
 * reads the decisions posted to the consent service. These records span relaunches, so a test
 * compares totals with an earlier total and lists the decisions from its beginning. The short
 * waits before a check give a stray call time to appear.
 */
#include <gmock/gmock.h>

#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// What leaves the device for analytics or ads, whoever asked for it.
constexpr const char* kCollectors[] = {"firebase_analytics", "crashlytics", "appsflyer",
                                       "amplitude", "ads"};

class ConsentJourney : public Journey {
 protected:
  // Call this before the launch that is to look the player up, since a location once found is
  // kept. The code also serves as the name: Locate("DE", "BE") gives "DE" for both country fields
  // and "BE" for both region fields.
  void Locate(std::string_view country, std::string_view region) {
    Serve("geolocation.json",
          fmt::format(R"({{"country_name": "{0}", "country_code": "{0}", "region": "{1}",
                          "region_code": "{1}", "continent_code": "XX"}})",
                      country, region));
  }

  std::size_t Collected() const {
    std::size_t calls = 0;
    for (const char* service : kCollectors) calls += Calls(service).size();
    return calls;
  }

  // Narrower than Collected: it counts events alone, leaving out crashlytics, ads and other calls
  // such as setting a user property.
  std::size_t Events() const {
    return Calls("firebase_analytics", "LogEvent").size() + Calls("appsflyer", "sendEvent").size() +
           Calls("amplitude", "logEvent").size();
  }

  // The decisions posted to the consent service, in their order.
  std::vector<bool> Posted() const {
    // True stands for consent given and false for consent withdrawn.
    std::vector<bool> decisions;
    for (const Json& post : Calls("consent", "POST /consent")) {
      decisions.push_back(post["args"]["body"]["preferences"]["general"]);
    }
    return decisions;
  }

  std::vector<std::string> Windows() { return State()["windows"]; }

  // Needs a screen with the menu button. The last tap confirms the dialog that the withdrawal
  // opens.
  void WithdrawFromTheAboutPopup() {
    Tap("Menu");
    Tap("About");
    Tap("WithdrawConsent");
    Tap("btnYes");
  }
};

TEST_F(ConsentJourney, InGermanyNothingIsCollectedBeforeConsentOrAfterAWithdrawal) {
  Locate("DE", "BE");
  Launch();
  WaitFor("GiveConsent");
  EXPECT_TRUE(Shows("Welcome"));
  EXPECT_FALSE(Shows("California"));
  Wait(2);
  EXPECT_EQ(Collected(), 0u) << "nothing is collected while the player decides";
  EXPECT_THAT(Posted(), IsEmpty());

  Tap("GiveConsent");
  WaitFor("Play");
  Wait(2);
  EXPECT_THAT(Posted(), testing::ElementsAre(true));
  EXPECT_THAT(Calls("firebase_analytics", "LogEvent"), Not(IsEmpty()));
  EXPECT_THAT(Calls("appsflyer", "sendEvent"), Not(IsEmpty()));

  WithdrawFromTheAboutPopup();
  WaitFor("GiveConsent");
  // Taken once the consent screen is up, so events sent on the way there are allowed. From here on
  // the total must stand still, even through the relaunch below.
  const std::size_t sent = Events();
  Wait(2);
  EXPECT_THAT(Posted(), testing::ElementsAre(true, false));

  // The player is asked again at every start until consent is given anew.
  Relaunch();
  WaitFor("GiveConsent");
  Wait(2);
  EXPECT_EQ(Events(), sent) << "no event after the withdrawal";

  Tap("GiveConsent");
  WaitFor("Play");
  Wait(2);
  EXPECT_GT(Events(), sent);
  EXPECT_THAT(Posted(), testing::ElementsAre(true, false, true));

  Relaunch();
  WaitFor("Play");
  EXPECT_FALSE(CanTap("GiveConsent"));
}

TEST_F(ConsentJourney, InCaliforniaTheNoticeComesAtEachRunAndAWithdrawalAsksAgain) {
  Locate("US", "CA");
  Launch();
  WaitFor("WithdrawConsent");
  EXPECT_TRUE(Shows("Your privacy"));
  EXPECT_TRUE(Shows("opt out"));
  EXPECT_THAT(Calls("firebase_analytics", "LogEvent"), Not(IsEmpty())) << "consent is assumed";
  Wait(2);
  // The service hears of the player although no decision has been posted yet.
  EXPECT_THAT(Calls("consent", "POST /subjects"), Not(IsEmpty()));
  EXPECT_THAT(Posted(), IsEmpty()) << "the notice records its notices without a post";

  Tap("WithdrawConsent");
  WaitFor("GiveConsent");
  EXPECT_TRUE(Shows("California"));
  const std::size_t sent = Events();
  Wait(2);
  EXPECT_EQ(Events(), sent);
  EXPECT_THAT(Posted(), testing::ElementsAre(false));

  Tap("GiveConsent");
  // The player may come out at the home screen or at the table, and either will do.
  WaitFor("Play|SeeCards");
  Wait(2);
  EXPECT_GT(Events(), sent);
  EXPECT_THAT(Posted(), testing::ElementsAre(false, true));

  Relaunch();
  // The notice returns although consent was given in the last run. Closing it leads to the home
  // screen, not to the consent screen.
  WaitFor("WithdrawConsent");
  Tap("Close");
  WaitFor("Play");
  EXPECT_FALSE(CanTap("GiveConsent"));
}

// A popup that is closing has given its answer: its button asks nothing more, whether the popup
// was closed or the withdrawal it asked for takes the player to the consent screen.
TEST_F(ConsentJourney, TheAboutPopupAsksNothingMoreOnItsWayOut) {
  Launch();
  Tap("Menu");
  Tap("About");
  WaitFor("WithdrawConsent");
  const Json spot = Nodes("WithdrawConsent").front()["tap"];
  // The position is noted while the popup is open, because the test taps there again when the
  // button may no longer be found by name.
  const std::string tapWithdraw = fmt::format("tap {} {}", spot[0].dump(), spot[1].dump());
  // Counts log entries, which also catch a dialog that came and went between two looks at the
  // windows.
  const auto asked = [this] { return CountLogged("Dialog for Withdraw"); };

  Wait(0.5);
  Do("tap AboutUs/Close");
  // No wait stands between the two taps, so this one lands while the popup is closing.
  Do(tapWithdraw);
  Wait(1);
  EXPECT_THAT(Windows(), Not(Contains("ConfirmationPopup")));
  EXPECT_EQ(asked(), 0);

  // The answer closes it too, as the consent screen comes, and the button asks no second time.
  WaitFor("Menu");
  WithdrawFromTheAboutPopup();
  Do(tapWithdraw);
  WaitFor("Play|SeeCards");
  Wait(2);
  EXPECT_THAT(Windows(), Not(Contains("ConfirmationPopup")));
  EXPECT_EQ(asked(), 1);
  EXPECT_THAT(Posted(), testing::ElementsAre(false));
}

TEST_F(ConsentJourney, ElsewhereConsentIsAssumedEvenAfterAWithdrawal) {
  Launch();
  WaitFor("Play");
  EXPECT_THAT(Calls("firebase_analytics", "LogEvent"), Not(IsEmpty()));
  EXPECT_THAT(Windows(), Not(Contains("CCPANotice")));

  WithdrawFromTheAboutPopup();
  WaitFor("Play|SeeCards");
  EXPECT_FALSE(CanTap("GiveConsent"));
  Wait(2);
  EXPECT_THAT(Posted(), testing::ElementsAre(false));
  const std::size_t sent = Events();

  Relaunch();
  WaitFor("Play");
  EXPECT_FALSE(CanTap("GiveConsent"));
  // Events flow again after the relaunch: here the withdrawal does not last as it does in Germany.
  EXPECT_GT(Events(), sent);
  EXPECT_EQ(Calls("geolocation").size(), 1u) << "a found location is kept";
}

TEST_F(ConsentJourney, ANotLocatedPlayerIsNotAskedAndIsLookedForAtTheNextLaunch) {
  Serve("faults.json", R"({"geolocation": {"fail": true}})");
  ExpectError("geolocation is unavailable");
  ExpectError("GeoLocation status: failed to locate with error: geolocation is unavailable");
  Launch();
  WaitFor("Play");
  EXPECT_FALSE(CanTap("GiveConsent"));
  EXPECT_THAT(Calls("firebase_analytics", "LogEvent"), Not(IsEmpty()));

  WithdrawFromTheAboutPopup();
  WaitFor("Play|SeeCards");
  EXPECT_FALSE(CanTap("GiveConsent"));

  // Found in Germany at last, and asked, since the player withdrew.
  Serve("faults.json", "{}");
  Locate("DE", "BE");
  Relaunch();
  WaitFor("GiveConsent");
  // The failed lookup was not kept as an answer, so the second launch made another one.
  EXPECT_EQ(Calls("geolocation").size(), 2u);
}

// The parameter is the fault of the consent service, as JSON text.
struct ConsentServiceFault : ConsentJourney, testing::WithParamInterface<const char*> {};

// A consent that could not be posted, or whose post was cut short by a quit, is posted at the next
// launch.
TEST_P(ConsentServiceFault, KeepsNoGermanPlayerFromTheTable) {
  Locate("DE", "BE");
  Serve("faults.json", fmt::format(R"({{"consent": {}}})", GetParam()));
  // Only the failing service is expected to log an error. The slow and the hanging one are not.
  if (std::string_view(GetParam()).find("fail") != std::string_view::npos)
    ExpectError("consent is unavailable");
  Launch();
  Tap("GiveConsent");
  Tap("Play");
  WaitFor("SeeCards");
  // Ends the app while a slow or hanging post may still be under way. The fault is lifted before
  // the relaunch so that the decision can get through.
  Kill();

  Serve("faults.json", "{}");
  Relaunch();
  WaitFor("Continue|Play");
  Wait(2);
  ASSERT_THAT(Posted(), Not(IsEmpty()));
  // How many posts arrived is left open; the latest one has to be a yes.
  EXPECT_TRUE(Posted().back());
}

INSTANTIATE_TEST_SUITE_P(Each, ConsentServiceFault,
                         testing::Values(R"({"delay": 5})", R"({"fail": true})",
                                         R"({"hang": true})"));

}  // namespace
}  // namespace Jorvane
