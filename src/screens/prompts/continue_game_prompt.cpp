/*
 * Asks whether to continue a game or start a new one, as a bottom sheet or as a popup. In both
 * forms Prompt stores the callback and the mode's button, fills the texts from that button, hides
 * what does not apply and shows the window. Both answer buttons lead to OnUserClicked, which hands
 * the stored button back to the callback and then hides the window.
 */
#include "screens/prompts/continue_game_prompt.h"

#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

// Also part of kMrecTop, which comes to 60 + 72 + 8 = 140, so a change here moves the ad too.
constexpr float kRulesHeight = 72;
constexpr float kModeIconSize = 200;
// Below the title and the rules.
constexpr int kMrecTop = 60 + static_cast<int>(kRulesHeight) + 8;

// A template because the two forms are unrelated classes that happen to have the same member
// names. The sheet is its own window and is passed twice; the popup form passes the window it sits
// beside. Only the continue button is kept, because Prompt has to hide it at times.
template <typename Prompt>
void AddAnswers(Prompt& prompt, JV_ModalWindowBase& window) {
  prompt.btnContinue = kit::WindowButton(window, "Continue", "JV_ContinueGame_Continue");
  prompt.btnContinue->onClick.Subscribe(prompt, [&prompt] { prompt.OnUserClicked(true); });
  kit::WindowButton(window, "NewGame", "JV_ContinueGame_NewGame", kit::ButtonLook::Secondary)
      .onClick.Subscribe(prompt, [&prompt] { prompt.OnUserClicked(false); });
}

}  // namespace

void JV_ContinueGamePromptModal::Prompt(const MainMenuGameButton& gameButton,
                                        ContinueGameResult onResult, bool canContinue,
                                        bool /*displayRules*/) {
  // The callback and the button are stored first, since RefreshContent reads the stored button and
  // not the argument.
  OnRequestToContinueGameResult = std::move(onResult);
  associatedGameButton = gameButton;
  RefreshContent();
  btnContinue->Object().SetActive(canContinue);
  Show();
}

void JV_ContinueGamePromptModal::RefreshContent() {
  title->Set(associatedGameButton.textkey);
  // The title is required, but the rules and the icon may be unset and are then passed over.
  if (rulesText) rulesText->Set(associatedGameButton.rulesKey);
  if (modeIcon) modeIcon->Set(associatedGameButton.gameModeIcon);
}

// The callback runs while the prompt is still up, and hiding comes last. Without a callback the
// tap just closes the prompt.
void JV_ContinueGamePromptModal::OnUserClicked(bool shouldContinue) {
  if (OnRequestToContinueGameResult) {
    OnRequestToContinueGameResult(shouldContinue, associatedGameButton);
  }
  Hide();
}

void JV_ContinueGamePromptPopup::Prompt(const MainMenuGameButton& gameButton,
                                        ContinueGameResult onResult, bool canContinue,
                                        bool displayRules) {
  OnRequestToContinueGameResult = std::move(onResult);
  associatedGameButton = gameButton;
  RefreshContent();
  RefreshModalSize(displayRules, canContinue);
  popup->Show();
}

void JV_ContinueGamePromptPopup::RefreshContent() {
  popup->img->Object().Parent()->SetActive(true);
  popup->img->Set(associatedGameButton.gameModeIcon);
  popup->SetTitle(LocalizationKeyGroup(associatedGameButton.textkey));
  rulesText->Set(associatedGameButton.rulesKey);
}

// Exactly one of the two texts is visible, whatever canContinue says. With displayRules true and
// canContinue false, the player sees the rules and only the button for a new game.
void JV_ContinueGamePromptPopup::RefreshModalSize(bool displayRules, bool canContinue) {
  rulesText->Object().SetActive(displayRules);
  promptText->Object().SetActive(!displayRules);
  btnContinue->Object().SetActive(canContinue);
}

void JV_ContinueGamePromptPopup::OnUserClicked(bool shouldContinue) {
  if (OnRequestToContinueGameResult) {
    OnRequestToContinueGameResult(shouldContinue, associatedGameButton);
  }
  popup->Hide();
}

SceneObject& ContinueGameModalTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, sheet, body] = BottomSheet<JV_ContinueGamePromptModal>(
      parent, "ContinueGamePrompt", JV_ModalWindowBottomSheetType::MEDIUM);
  sheet.mrecYPosition = kMrecTop;
  // RefreshContent writes through `title`, so it must point at the frame's own title text.
  sheet.title = sheet.txtTitle;
  body.Require<VerticalLayout>().SetPadding(Padding::Symmetric(Space::Gutter, 0));
  sheet.rulesText = Text(body, "Rules", "", Type::Body.Centered(), Ink::Muted);
  // The fixed height keeps long and short rules from shifting what comes below, and kMrecTop
  // counts on it.
  Wishes(sheet.rulesText->Object()).FixHeight(kRulesHeight);
  // Where the ad goes, for when none comes.
  sheet.modeIcon = Picture(body, "ModeIcon");
  Sized(sheet.modeIcon->Object(), {kModeIconSize, kModeIconSize});
  AddAnswers(sheet, sheet);
  return root;
}

SceneObject& ContinueGamePopupTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, popup, body] = Popup(parent, "ContinueGamePrompt");
  // Here the prompt is a component beside the window and not the window itself, so it shows and
  // hides through `popup`.
  auto& prompt = root.Add<JV_ContinueGamePromptPopup>();
  prompt.popup = popup;
  prompt.content = Column(body, "Content", Space::Small);
  prompt.rulesText = Text(*prompt.content, "Rules", "", Type::Body.Centered(), Ink::Muted);
  prompt.promptText =
      Text(*prompt.content, "Prompt", "JV_ContinueGame_Prompt", Type::Body.Centered(), Ink::Muted);
  AddAnswers(prompt, popup);
  return root;
}

}  // namespace Jorvane
