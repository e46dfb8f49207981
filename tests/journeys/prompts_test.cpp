/*
 * Plays through the dialogs that give the player something or ask something of them: the daily
 * bonus, the rating question and its feedback sheet, the invite and the about popup. Served files
 * and expected errors are set up before the launch, and days pass by relaunching with a time
 * offset. Results are read from the app's state, the device's opened addresses and clipboard, and
 * the recorded service calls.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PromptJourney : public Journey {
 protected:
  // Asks for the state anew on each call, so the tests wait a second after a tap before they
  // expect a window to be gone.
  std::vector<std::string> Windows() { return State()["windows"]; }
  int Gems() { return State()["gems"]; }

  // The next day, with its bonus collected.
  void ComeBackTomorrow() {
    Relaunch(std::chrono::days(1));
    Tap("btnCollect");
    Wait(1);
  }

  // Plays every day for a week, and launches once more on the eighth, when the question comes.
  void PlayAWeek() {
    // This launch is day 1, the six passes of the loop are days 2 to 7, and the relaunch after it
    // is day 8.
    Launch();
    WaitFor("Play");
    for (int day = 2; day <= 7; ++day) {
      ComeBackTomorrow();
      ASSERT_THAT(Windows(), Not(Contains("RateOurApp"))) << "on day " << day;
    }
    // ComeBackTomorrow would go on to tap the bonus away; here the helper has to end with the
    // rating question open and unanswered.
    Relaunch(std::chrono::days(1));
    WaitFor("Star1");
    EXPECT_TRUE(Shows("Enjoying the game?"));
  }

  // What the next launch uploads as the player's document.
  Json UploadedDocument() {
    // Relaunching ends whatever is on the screen, so call this only after the checks on the
    // current run. The last Set recorded is the one returned.
    Relaunch();
    WaitFor("Play");
    Wait(2);
    return Calls("firestore", "Set").back()["args"]["fields"];
  }

  std::vector<std::string> OpenedUrls() { return Do("device")["openedUrls"]; }
};

// Follows the gems from 50 to 70 with the bonus of 20, then relaunches two hours later, when
// neither a dialog nor more gems may come.
TEST_F(PromptJourney, TheDailyBonusComesOnTheSecondDayAndOnlyOnce) {
  Launch();
  WaitFor("Play");
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty()) << "the first day has no bonus";
  EXPECT_EQ(Gems(), 50);

  Relaunch(std::chrono::days(1));
  WaitFor("btnCollect");
  EXPECT_TRUE(Shows("Here are 20 gems for today."));
  EXPECT_EQ(Gems(), 70) << "the gems come before the dialog is answered";
  ExpectSoundLayout();
  Tap("btnCollect");
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty());

  Relaunch(std::chrono::hours(2));
  WaitFor("Play");
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Gems(), 70);
}

// A day passes as in the test above, but with a bonus of 0 there is no dialog and the gems stay at
// 50.
TEST_F(PromptJourney, NoBonusIsGivenWhenRemoteConfigSetsItToNothing) {
  Serve("remote_config.json", R"({"RCJV_BONUS_DAILY": "0"})");
  Launch();
  WaitFor("Play");
  Relaunch(std::chrono::days(1));
  WaitFor("Play");
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty());
  EXPECT_EQ(Gems(), 50);
}

TEST_F(PromptJourney, AHighRatingGoesToTheStoreAndIsNeverAskedForAgain) {
  PlayAWeek();
  EXPECT_FALSE(CanTap("Submit")) << "no star is chosen yet";
  ExpectSoundLayout();
  Tap("Star5");
  Tap("Submit");
  Wait(1);
  EXPECT_THAT(OpenedUrls(), ElementsAre("market://details?id=com.jorvane.spades"));
  EXPECT_THAT(Windows(), Not(Contains("UserFeedback")));
  EXPECT_EQ(UploadedDocument()["InGameRatingStars"], 5);

  // Launches again 7 and then 14 days on. Waiting for the bonus first makes sure that the launch
  // has reached its dialogs before the rating question is found missing.
  for (int week = 0; week < 2; ++week) {
    Relaunch(std::chrono::days(7));
    WaitFor("btnCollect");
    Wait(1);
    EXPECT_THAT(Windows(), Not(Contains("RateOurApp")));
  }
}

TEST_F(PromptJourney, ALowRatingAsksWhatWasWrongAndKeepsTheAnswer) {
  PlayAWeek();
  // The second star replaces the first, so the document must hold 2 and not 4.
  Tap("Star4");
  Tap("Star2");
  Tap("Submit");
  WaitFor("UserFeedback/Submit");
  EXPECT_THAT(OpenedUrls(), IsEmpty());
  EXPECT_TRUE(Shows("What could be better?"));
  ExpectSoundLayout();
  // Tapped in the reverse of the sheet's order: an answer stored in the order of the taps would
  // read "Ads, Partner" and fail below.
  Tap("UserFeedback/Ads");
  Tap("UserFeedback/Partner");
  Tap("UserFeedback/Submit");
  Wait(1);
  EXPECT_THAT(Windows(), Not(Contains("UserFeedback")));

  const Json document = UploadedDocument();
  EXPECT_EQ(document["InGameRatingStars"], 2);
  EXPECT_EQ(document["InGameFeedback"], "Partner, Ads") << "in the order of the sheet";
}

// The question is closed on day 8, stays away on days 9 to 14 and is back on day 15.
TEST_F(PromptJourney, ClosingTheQuestionAsksAgainAWeekLater) {
  PlayAWeek();
  Tap("RateOurApp/Close");
  Wait(1);
  for (int day = 1; day <= 6; ++day) {
    ComeBackTomorrow();
    ASSERT_THAT(Windows(), Not(Contains("RateOurApp"))) << "on day " << day;
  }
  Relaunch(std::chrono::days(1));
  WaitFor("Star1");
}

TEST_F(PromptJourney, TheSideMenuSharesAnInviteAndTellsThePlayerWhereItWent) {
  Launch();
  Tap("Menu");
  Tap("Share");
  WaitUntil([&] { return Shows("Invitation copied"); }, 15);
  const std::string invite = Do("device")["clipboard"];
  EXPECT_THAT(invite, HasSubstr("my favourite card game!\nhttps://"));
  EXPECT_THAT(Calls("appsflyer", "generateUserInviteLink"), Not(IsEmpty()));
}

TEST_F(PromptJourney, WithoutAnInviteLinkTheFallbackIsShared) {
  Serve("faults.json", R"({"appsflyer": {"fail": true}})");
  ExpectError("Couldn't create invite link");
  Launch();
  Tap("Menu");
  Tap("Share");
  WaitUntil([&] { return Shows("Invitation copied"); }, 15);
  const std::string invite = Do("device")["clipboard"];
  // Matching the end of the text shows that nothing follows the fallback address.
  EXPECT_THAT(invite, testing::EndsWith("card game!\nhttps://spades.example/"));
}

TEST_F(PromptJourney, TheAboutPopupLinksToTheMakerAndCanWithdrawConsent) {
  Launch({"--locale", "de-DE"});
  Tap("Menu");
  Tap("About");
  WaitFor("WithdrawConsent");
  EXPECT_TRUE(Shows("Über das Spiel"));
  ExpectSoundLayout();
  Tap("WithdrawConsent");
  Tap("btnNo");
  Wait(1);
  EXPECT_THAT(Windows(), IsEmpty()) << "a no closes the about popup too";
  EXPECT_EQ(State()["appState"], "HomeState");

  // The gate may have been entered before, so the check below looks for one more entry than this
  // count.
  const int gates = CountLogged("GDPRState : Enter");
  Tap("Menu");
  Tap("About");
  Tap("WithdrawConsent");
  Tap("btnYes");
  Wait(2);
  EXPECT_EQ(CountLogged("GDPRState : Enter"), gates + 1) << "the consent gate runs again";
}

TEST_F(PromptJourney, InCaliforniaTheAboutPopupOffersToStopTheSale) {
  Serve("geolocation.json",
        R"({"country_code": "US", "region": "California", "region_code": "CA"})");
  Launch();
  // The notice comes up after the launch in this region and is closed before the menu is used.
  Tap("CCPANotice/Close");
  Wait(1);
  Tap("Menu");
  Tap("About");
  WaitFor("WithdrawConsent");
  // The control is still named WithdrawConsent here; only its label differs, so the texts are what
  // tell the two cases apart.
  EXPECT_TRUE(Shows("Do not sell my information"));
  EXPECT_FALSE(Shows("Withdraw consent"));
}

}  // namespace
}  // namespace Jorvane
