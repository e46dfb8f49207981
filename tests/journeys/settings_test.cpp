/*
 * Changes options in the sheets of the side menu and checks where each change shows: at once, in
 * the next game, or after a relaunch. The fixture's helpers open a sheet, work its switches,
 * sliders and dropdowns by their row names, and close it again. Whether a restart is offered is
 * checked after the sheet has closed. The last suite opens the menu's sheets on several screens
 * and in several languages to check their layout.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/journey.h"

namespace Jorvane {
namespace {

class SettingsJourney : public Journey {
 protected:
  // Also serves for items that open no sheet, such as Home. The wait lets the screen settle before
  // nodes are read or tapped.
  void OpenFromMenu(std::string_view item) {
    Tap("Menu");
    Tap(item);
    Wait(1);
  }
  void CloseSheet() {
    Tap("Close");
    Wait(1);
  }
  // A switch is on while its thumb is right of the middle.
  bool IsOn(std::string_view row) {
    // A rect holds x, y, width and height. With a track at x 100 and 60 wide the middle is 130; a
    // thumb at x 134 and 24 wide has its middle at 146, so the switch is on.
    const Json track = Nodes(fmt::format("{}/Switch/Track", row)).at(0)["rect"];
    const Json thumb = Nodes(fmt::format("{}/Switch/Thumb/Face", row)).at(0)["rect"];
    return thumb[0].get<float>() + thumb[2].get<float>() / 2 >
           track[0].get<float>() + track[2].get<float>() / 2;
  }
  // Taps the slider's far right: its last position.
  void SlideToTheEnd(std::string_view row) {
    const Json rect = Nodes(fmt::format("{}/Slider", row)).at(0)["rect"];
    // Two pixels inside the right edge, at half the height: a slider at 40, 300 that is 200 wide
    // and 30 high is tapped at 238, 315.
    Do(fmt::format("tap {} {}", rect[0].get<int>() + rect[2].get<int>() - 2,
                   rect[1].get<int>() + rect[3].get<int>() / 2));
  }
  void Choose(std::string_view row, int item) {
    // The list's items can be tapped only once the dropdown is open, so the header comes first.
    Tap(fmt::format("{}/Header/Dropdown", row));
    Tap(fmt::format("{}/Header/Dropdown/List/Item{}", row, item));
    Wait(1);
  }
  bool AConfirmationIsOpen() {
    // Matches a part of the name, so a window counts whatever else its name holds around
    // "Confirmation".
    const Json windows = State()["windows"];
    return std::ranges::any_of(windows, [](const Json& name) {
      return name.get<std::string>().find("Confirmation") != std::string::npos;
    });
  }
};

// Starts from Blind Nil on and double tap off, flips both, and looks for the new values in the
// sheet after a relaunch, then in the game itself.
TEST_F(SettingsJourney, GameOptionsTakeEffectInTheNextGameAndOutliveARelaunch) {
  Launch();
  WaitFor("Play");
  OpenFromMenu("GameSettings");
  EXPECT_TRUE(IsOn("BlindNil"));
  EXPECT_FALSE(IsOn("DoubleTap"));
  Tap("BlindNil");
  Tap("DoubleTap");
  SlideToTheEnd("WinningScore");
  Wait(1);
  EXPECT_TRUE(Shows("1000"));
  CloseSheet();
  // No game runs, so nothing asks to restart.
  EXPECT_FALSE(AConfirmationIsOpen());

  Relaunch();
  OpenFromMenu("GameSettings");
  EXPECT_FALSE(IsOn("BlindNil"));
  EXPECT_TRUE(IsOn("DoubleTap"));
  EXPECT_TRUE(Shows("1000"));
  CloseSheet();

  Tap("Play");
  // Without Blind Nil the cards are dealt face up, with no question first.
  WaitFor("Bid0");
  EXPECT_FALSE(CanTap("SeeCards"));
  EXPECT_EQ(State()["game"]["blindBidEnabled"], false);
  Tap("Bid2");
  Tap("Bid");
  Tap("ScoreSheet");
  Wait(1);
  EXPECT_TRUE(Shows("Playing to 1000"));
  CloseSheet();

  // A double tap: the first tap only raises the card.
  WaitFor("Card");
  // A played card would leave the hand, so an unchanged count after one tap shows that the card
  // was not played.
  const std::size_t inHand = Nodes("Card").size();
  Tap("Card");
  Wait(1);
  EXPECT_EQ(Nodes("Card").size(), inHand);
}

TEST_F(SettingsJourney, AChangeForTheNextGameOffersARestartOnlyAtTheTable) {
  Launch();
  Tap("Play");
  Do("play 2");
  OpenFromMenu("GameSettings");
  Tap("BlindNil");
  CloseSheet();
  ASSERT_TRUE(AConfirmationIsOpen());
  EXPECT_TRUE(Shows("Start a new game?"));
  // Kept to show that answering No leaves the running game as it was; after Yes, further down, the
  // history must be empty.
  const Json before = State()["game"]["trickHistoryList"];
  Tap("btnNo");
  Wait(1);
  EXPECT_EQ(State()["game"]["trickHistoryList"], before);

  // An option that shows at once asks nothing.
  OpenFromMenu("GameSettings");
  Tap("DoubleTap");
  CloseSheet();
  EXPECT_FALSE(AConfirmationIsOpen());

  // Once the game is left, nothing asks either.
  OpenFromMenu("Home");
  WaitFor("Continue");
  OpenFromMenu("GameSettings");
  Tap("BlindNil");
  CloseSheet();
  EXPECT_FALSE(AConfirmationIsOpen());

  // And at the table, Yes deals a new game.
  Tap("Continue");
  WaitFor("Card|SeeCards|Bid0");
  OpenFromMenu("GameSettings");
  Tap("BlindNil");
  CloseSheet();
  Tap("btnYes");
  // Blind Nil has been flipped several times by now. Either control proves a new deal: SeeCards
  // when the option is on, Bid0 when it is off.
  WaitFor("SeeCards|Bid0");
  EXPECT_EQ(State()["game"]["trickHistoryList"].size(), 0);
}

TEST_F(SettingsJourney, TheLanguageRelabelsTheOpenSheetAndStays) {
  Launch();
  OpenFromMenu("GeneralSettings");
  EXPECT_TRUE(Shows("Remind me"));
  Choose("SelectedLanguage", 3);
  EXPECT_TRUE(Shows("Sprache"));
  EXPECT_TRUE(Shows("Erinnere mich"));
  EXPECT_TRUE(Shows("Nachmittags"));
  // The old label must be gone too, or a sheet showing both languages would pass.
  EXPECT_FALSE(Shows("Remind me"));
  ExpectSoundLayout();
  CloseSheet();

  Relaunch();
  OpenFromMenu("GeneralSettings");
  EXPECT_TRUE(Shows("Einstellungen"));
  EXPECT_TRUE(Shows("Deutsch"));
}

TEST_F(SettingsJourney, RemindersAndTheirTimeOutliveARelaunch) {
  Launch();
  OpenFromMenu("GeneralSettings");
  // The first value is read and not assumed, since the test only needs the switch to flip. It is
  // flipped twice, with a relaunch after each, so that both on and off are seen to be kept.
  const bool wasOn = IsOn("notifEnabled");
  Tap("notifEnabled");
  Choose("notificationPreference", 3);
  EXPECT_TRUE(Shows("Evenings"));
  CloseSheet();

  Relaunch();
  OpenFromMenu("GeneralSettings");
  EXPECT_EQ(IsOn("notifEnabled"), !wasOn);
  EXPECT_TRUE(Shows("Evenings"));
  Tap("notifEnabled");
  CloseSheet();
  Relaunch();
  OpenFromMenu("GeneralSettings");
  EXPECT_EQ(IsOn("notifEnabled"), wasOn);
}

struct MenuSheetLayouts : SettingsJourney,
                          testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(MenuSheetLayouts, EverySheetOfTheMenuFits) {
  // A copy, so that adding the locale leaves the shared list of screens unchanged for the other
  // runs.
  auto flags = kScreens[std::get<0>(GetParam())];
  flags.insert(flags.end(), {"--locale", std::get<1>(GetParam())});
  Launch(flags);
  for (const char* item : {"GameSettings", "GeneralSettings", "Statistics", "Rules"}) {
    OpenFromMenu(item);
    ExpectSoundLayout();
    CloseSheet();
  }
}

// Three screens times four languages make 12 runs, each of which opens four sheets.
INSTANTIATE_TEST_SUITE_P(ScreensAndLanguages, MenuSheetLayouts,
                         testing::Combine(testing::Values(0, 1, 2),
                                          testing::Values("en-US", "es-ES", "fr-FR", "de-DE")));

}  // namespace
}  // namespace Jorvane
