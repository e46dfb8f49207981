/*
 * Opens the rating, feedback, first game, continue game and consent windows and checks what they
 * show, store and report back. Most are opened by a request on DialogCanvasController and then
 * settled; the consent sheet is built and shown by the test itself. Answers that come through
 * callbacks are collected in answers, while the feedback is read from the user's preferences.
 * OpenWindows tells by name what is still open, mostly after a window has closed.
 */
#include <gmock/gmock.h>

#include "core/settings/game_settings.h"
#include "platform/widgets/image.h"
#include "screens/dialog_canvas_fixture.h"
#include "screens/prompts/bottom_sheet_gdpr.h"
#include "screens/prompts/first_game_popup.h"
#include "screens/prompts/rate_our_app.h"
#include "screens/prompts/user_feedback.h"
#include "ui/windows/abstract_showable.h"
#include "userdata/preferences/user_preferences.h"

namespace Jorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Optional;

std::vector<std::string> OpenWindows() {
  std::vector<std::string> names;
  // The list can hold empty references, which are skipped here.
  for (const auto& window : JV_AbstractShowable::activeWindows) {
    if (window) names.push_back(window->Object().Name());
  }
  return names;
}

class RateAppTest : public DialogCanvasFixture {
 protected:
  // The dialog is already open when a test body starts. Each call of the callback adds an entry to
  // answers, so a double report would show up as a second pair.
  RateAppTest() {
    DialogCanvasController::RequestRateAppDialog(
        [this](bool submitted, int stars) { answers.emplace_back(submitted, stars); });
    Settle();
  }

  // Looks the popup up on each call and dereferences the result, so it may be used only while the
  // popup is open.
  JV_RateOurApp& Popup() { return *SceneObject::World().GetInChildren<JV_RateOurApp>(); }
  // Whether each star shines.
  std::vector<bool> Shining() {
    std::vector<bool> shining;
    for (const auto& star : Popup().stars) {
      shining.push_back(star->Object().Find("Star")->Require<Image>().GetColor() == kWhite);
    }
    return shining;
  }

  std::vector<std::pair<bool, int>> answers;
};

TEST_F(RateAppTest, ALowRatingAsksWhyAndAHighOneOpensTheStorePage) {
  // The line runs between three and four stars: 1 and 3 lead to the feedback sheet and no store
  // page, 4 and 5 to the store page and no sheet.
  const struct {
    const char* star;
    int stars;
    bool asksWhy;
  } cases[] = {{"Star1", 1, true}, {"Star3", 3, true}, {"Star4", 4, false}, {"Star5", 5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.star);
    // Answers and opened addresses pile up over the cases, so both are emptied before each one.
    answers.clear();
    Device().openedUrls.clear();
    // The first case uses the popup that the constructor opened. The later ones find it gone and
    // have to ask for it again.
    if (!SceneObject::World().GetInChildren<JV_RateOurApp>()) {
      DialogCanvasController::RequestRateAppDialog(
          [this](bool submitted, int stars) { answers.emplace_back(submitted, stars); });
      Settle();
    }
    Tap(c.star);
    Tap("Submit");
    Settle();
    EXPECT_THAT(answers, ElementsAre(std::pair(true, c.stars)));
    if (c.asksWhy) {
      EXPECT_THAT(OpenWindows(), Contains("UserFeedback"));
      EXPECT_THAT(Device().openedUrls, IsEmpty());
    } else {
      EXPECT_THAT(OpenWindows(), Not(Contains("UserFeedback")));
      EXPECT_THAT(Device().openedUrls, ElementsAre("market://details?id=com.example.sample"));
    }
    for (const auto& window : JV_AbstractShowable::activeWindows) window->Hide();
    Settle();
  }
}

TEST_F(RateAppTest, SubmitWaitsForAStarAndOnlyTheChosenOnesShine) {
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Enjoying the game?", "Rate"}));
  // Calls the handler directly, as the button can't be tapped yet. The handler itself has to
  // refuse a submit without stars.
  Popup().OnSubmitClicked();
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(drive::FindTapPoint("Submit")) << "not before a star is chosen";

  // A lower star chosen after a higher one takes the rating back: after five and then two, only
  // the first two shine.
  Tap("Star5");
  Tap("Star2");
  EXPECT_THAT(Shining(), ElementsAre(true, true, false, false, false));
  EXPECT_TRUE(drive::FindTapPoint("Submit"));
}

TEST_F(RateAppTest, ClosingItInAnyWayReportsNoRatingOnce) {
  Tap("Star4");
  // The second way of closing comes before the first has settled, and still only one answer is
  // reported. It is false with 0 stars, although the fourth star had been chosen.
  Tap(drive::TapPointOf("Backdrop"));
  Popup().OnCloseClicked();
  Settle();
  EXPECT_THAT(answers, ElementsAre(std::pair(false, 0)));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

class FeedbackTest : public DialogCanvasFixture {
 protected:
  FeedbackTest() {
    DialogCanvasController::RequestUserFeedbackDialog();
    Settle();
  }

  // An empty optional means that nothing was ever stored, while an empty text means that the sheet
  // was submitted with no reason ticked.
  const std::optional<std::string>& Stored() {
    return UserData::preferences().rateOurAppSettings.userFeedbackOnBadReview;
  }
};

TEST_F(FeedbackTest, KeepsTheTickedReasonsInTheOrderOfTheSheet) {
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
  // Bugs is ticked before Opponents but stored after it, since the order of the sheet counts. The
  // second tap on Ads takes its tick back, so it is missing from the text.
  Tap("UserFeedback/Bugs");
  Tap("UserFeedback/Opponents");
  Tap("UserFeedback/Ads");
  Tap("UserFeedback/Ads");
  Tap("UserFeedback/Submit");
  Settle();
  EXPECT_THAT(Stored(), Optional(std::string("Opponents, Bugs")));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(FeedbackTest, NothingTickedStoresAnEmptyTextAndClosingStoresNothing) {
  Tap("UserFeedback/Partner");
  Tap("UserFeedback/Close");
  Settle();
  EXPECT_EQ(Stored(), std::nullopt);

  DialogCanvasController::RequestUserFeedbackDialog();
  Settle();
  // A new sheet starts without ticks: Partner, ticked on the closed one, doesn't appear in the
  // stored text.
  Tap("UserFeedback/Submit");
  EXPECT_THAT(Stored(), Optional(std::string()));
}

class FirstGameTest : public DialogCanvasFixture {
 protected:
  FirstGameTest() : DialogCanvasFixture({.locale = "de-DE"}) {}

  // Copies of the game's one mode, each with a label of its own.
  static std::vector<MainMenuGameButton> Modes(int count) {
    // The settings must list at least one button, since at(0) throws on an empty list.
    std::vector<MainMenuGameButton> modes(count, JV_GameSettings::Get().gameButtons.at(0));
    for (int i = 0; i < count; ++i) modes[i].textkeyMini = "Mode" + std::to_string(i);
    return modes;
  }

  // The reference is to the popup found in the world, so a caller has to close one popup and
  // settle before opening the next.
  JV_FirstGamePopup& Open(int count) {
    DialogCanvasController::RequestFirstGameDialog(Modes(count));
    Settle();
    return *SceneObject::World().GetInChildren<JV_FirstGamePopup>();
  }
};

TEST_F(FirstGameTest, PutsTheModesInRowsOfAtMostThree) {
  // Modes are spread over as few rows as possible, and four make 2 and 2 instead of 3 and 1. Each
  // row after the first adds 50 to the height, so seven modes in three rows add 100.
  const struct {
    int modes;
    std::vector<std::size_t> rows;
    float growth;
  } cases[] = {{1, {1}, 0}, {3, {3}, 0}, {4, {2, 2}, 50}, {5, {3, 2}, 50}, {7, {3, 3, 1}, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.modes);
    JV_FirstGamePopup& popup = Open(c.modes);
    std::vector<std::size_t> rows;
    // The number of children in each layout group is the number of modes in that row.
    for (const auto& row : popup.horizlayoutGroups) rows.push_back(row->Object().ChildCount());
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(popup.buttonsPanel->Height().preferred, JV_FirstGamePopup::kRowHeight + c.growth);
    EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
    popup.popup->Hide();
    Settle();
  }
}

TEST_F(FirstGameTest, ASingleModeIsPlay) {
  Open(1);
  EXPECT_THAT(drive::VisibleTexts(), IsSupersetOf({"Willkommen bei Sample!", "Spielen"}));
}

// What the adapter offers when the settings list no mode but "continue".
TEST_F(FirstGameTest, WithNoModeToOfferItSaysSoAndOpensNothing) {
  // Announced ahead of the request that causes the error.
  ExpectError("list no game mode");
  DialogCanvasController::RequestFirstGameDialog({});
  Settle();
  EXPECT_FALSE(SceneObject::World().GetInChildren<JV_FirstGamePopup>());
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

class ContinueGameTest : public DialogCanvasFixture {
 protected:
  // Records the choice together with the text key of the button handed back, so a test sees both
  // what was chosen and for which mode.
  void Ask(bool canContinue) {
    DialogCanvasController::RequestContinueGamePrompt(
        JV_GameSettings::Get().gameButtons.at(0),
        [this](bool shouldContinue, const MainMenuGameButton& button) {
          answers.emplace_back(shouldContinue, button.textkey);
        },
        canContinue, true);
    Settle();
  }

  std::vector<std::pair<bool, std::string>> answers;
};

TEST_F(ContinueGameTest, OffersToContinueOnlyASavedGame) {
  Ask(false);
  EXPECT_FALSE(drive::FindTapPoint("Continue"));
  Tap("NewGame");
  Settle();
  Ask(true);
  Tap("Continue");
  Settle();
  // The answers of both prompts, in order: a new game reports false and continuing reports true,
  // each with the mode the prompt was opened for.
  EXPECT_THAT(answers, ElementsAre(std::pair(false, std::string("GM_GameMode_Play")),
                                   std::pair(true, std::string("GM_GameMode_Play"))));
  EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(ContinueGameTest, RemoteConfigChoosesTheSheetWithAnAd) {
  Ask(true);
  EXPECT_THAT(OpenWindows(), ElementsAre("ContinueGamePrompt"));
  EXPECT_THAT(drive::VisibleTexts(), Contains(testing::HasSubstr("mind your bags")));
  EXPECT_TRUE(SceneObject::World().GetInChildren<JV_ModalWindowPopup>());
  Tap("NewGame");
  Settle();

  // The fixture looks keys up in this map each time they are read, so changing it between two
  // requests is enough to switch the kind of sheet on the same canvas. The first prompt has been
  // closed by then.
  remoteConfig["RCJV_CONTINUEGAME_MREC"] = "true";
  Ask(true);
  EXPECT_TRUE(SceneObject::World().GetInChildren<JV_BottomSheetMrec>());
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
}

using ConsentSheetTest = DialogCanvasFixture;

TEST_F(ConsentSheetTest, ShowsTheGamesConsentPicture) {
  auto& consent =
      Instantiate<JV_BottomSheetGDPR>(BottomSheetGDPRTemplate, *canvas->bottomSheetsParent);
  // No request opens this sheet here, so the test has to show it itself.
  consent.bottomSheet->Show();
  Settle();
  const SpritePtr& shown = consent.gdprIcon->imgReference().GetSprite();
  // Stops the test before the name of a missing sprite would be read.
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->name, JV_GameSettings::Get().consentImg.spriteABAlias);
  EXPECT_THAT(drive::VisibleTexts(), Contains("Your privacy"));
}

}  // namespace
}  // namespace Jorvane
