/*
 * Drives the confirmation popup, the reusable prompt and the consent panel through real taps, on a
 * small phone set to German. Popups made by Ask report to one shared list of answers, so a test
 * can compare the answers of several popups in order. Settle lets movements end before positions
 * are read or the next question is put.
 */
#include "support/ui_fixture.h"
#include "ui/dialogs/confirmation_popup.h"
#include "ui/dialogs/confirmation_prompt.h"
#include "ui/dialogs/gdpr_prompt.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ConfirmationOption;

class ConfirmationTest : public UiTest {
 protected:
  ConfirmationTest() : UiTest({.screen = drive::kSmallPhone, .locale = "de-DE"}) {}

  ConfirmationCallback Listener() {
    return [this](ConfirmationOption answer) { answers.push_back(answer); };
  }

  // Replaces any callback in the request with the recording one. Each popup gets a new layer, so
  // earlier ones that were not answered stay open beneath it.
  JV_ConfirmationPopup& Ask(ConfirmationRequest request) {
    request.responseCallback = Listener();
    auto& popup = Instantiate<JV_ConfirmationPopup>(ConfirmationPopupTemplate, AddLayer());
    popup.Prompt(request);
    Settle();
    return popup;
  }

  std::vector<ConfirmationOption> answers;
};

TEST_F(ConfirmationTest, ButtonsComeInTheOrderOfTheirFlags) {
  // The flags are joined in another order than the buttons appear in, and None adds no button.
  const auto& popup = Ask({.title = "Title", .confOptions = Cancel | None | Retry | Accept});
  std::vector<std::string> names;
  for (const auto& button : popup.confButtons) names.push_back(button->Object().Name());
  EXPECT_THAT(names, ElementsAre("btnAccept", "btnRetry", "btnCancel"));
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
}

TEST_F(ConfirmationTest, OnlyTheFirstOfSeveralPressesAnswers) {
  for (const char* first : {"btnNo", "Close", "Backdrop"}) {
    const Ref popup = Ask({.confOptions = Yes | No});
    // The point is taken before the first press, because a popup that is closing may no longer
    // offer it.
    const Vec2 yes = drive::TapPointOf("btnYes");
    Tap(first == std::string_view("Backdrop") ? Vec2{5, 5} : drive::TapPointOf(first));
    Tap(yes);
    popup->OnCloseClicked();
    popup->OnBlockerClicked();
    Settle();
    EXPECT_FALSE(popup);
  }
  // Each round makes four presses but adds one answer. The close button and the backdrop both
  // count as Cancel.
  EXPECT_THAT(answers, ElementsAre(No, Cancel, Cancel));
}

TEST_F(ConfirmationTest, AnIllustrationGoesAboveTheTitleAndTakesTheCloseButtonAway) {
  const auto& popup = Ask({.title = "Title", .imgPath = {{"jv_illustrations", "ComingSoonImg"}}});
  EXPECT_FALSE(drive::FindTapPoint("Close"));
  // World y grows upwards, so the greater value is the higher one.
  EXPECT_GT(popup.img->Rect().WorldBounds().y, popup.txtTitle->Rect().WorldBounds().y);
}

TEST_F(ConfirmationTest, ASmallPopupIsShorterButStillHoldsItsText) {
  const float full = Ask({.text = "Sure?"}).panel->Height();
  EXPECT_LT(Ask({.text = "Sure?", .smallPopup = true}).panel->Height(), full);
  // Sixty words of four letters with spaces between them make 299 characters, enough to show
  // whether the small panel makes room for its text.
  Ask({.text = fmt::format("{}", fmt::join(std::vector<std::string>(60, "word"), " ")),
       .smallPopup = true});
  EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
}

TEST_F(ConfirmationTest, WithPlainButtonsOnlyTheHighlightedOneIsFilled) {
  Ask({.confOptions = Yes | No,
       .highlightedButton = Yes,
       .applyDefaultColor = false,
       .applyDefaultPlainButtons = true});
  // Looking up the picture gives the same point as looking up the button, which ties the filled
  // picture to Yes and the bordered one to No.
  EXPECT_EQ(drive::TapPointOf("Button-Flat_9slice"), drive::TapPointOf("btnYes"));
  EXPECT_EQ(drive::TapPointOf("Button-Border_9slice"), drive::TapPointOf("btnNo"));
}

TEST_F(ConfirmationTest, APromptFollowsTheLanguageAndCanAskAgain) {
  auto& prompt = Instantiate<ConfirmationPrompt>(ConfirmationPromptTemplate, AddLayer());
  // Since the prompt is not destroyed on closing, the second round asks through the same object.
  // Finding two buttons again shows that those of the first round are gone.
  for (const ConfirmationOption option : {Yes, Later}) {
    prompt.Prompt("JV_MainMenu_Rules", "JV_ComingSoon_Title",
                  ABAddress("jv_illustrations", "ComingSoonImg"), option | No, Listener(),
                  /*destroyWhenClosed=*/false, option);
    Settle();
    EXPECT_THAT(drive::LayoutProblems(), IsEmpty());
    EXPECT_EQ(prompt.buttons.size(), 2u);
    Tap("btn" + EnumName(option));
    EXPECT_FALSE(drive::FindTapPoint("btnNo")) << "a prompt on its way out takes no more answers";
    Settle();
  }
  EXPECT_THAT(answers, ElementsAre(Yes, Later));

  // Show brings the prompt back without a new request. The title then changes with the language,
  // so the prompt has to remember the text key and not just the German words.
  prompt.Show();
  ChooseLanguage("fr");
  EXPECT_EQ(prompt.txtTitle->text(), "Règles");
}

TEST_F(ConfirmationTest, TheConsentPanelAnswersAndGoes) {
  auto& panel = Instantiate<GDPRPrompt>(GDPRPromptTemplate, AddLayer());
  std::vector<bool> consents;
  for (const char* button : {"btnAccept", "btnDecline"}) {
    panel.Prompt("May we?", [&](bool accepted) { consents.push_back(accepted); });
    RunFrames();
    Tap(button);
    EXPECT_FALSE(panel.Object().IsActive());
  }
  EXPECT_THAT(consents, ElementsAre(true, false));
}

}  // namespace
}  // namespace Jorvane
