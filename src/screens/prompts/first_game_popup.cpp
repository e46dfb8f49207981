/*
 * Offers the modes a first game can be played in and starts the one that is tapped. Prompt first
 * has the rows made for the number of modes, then has the buttons spread over them; the order
 * matters, because the buttons are placed by looking up the rows. A tap hides the popup and passes
 * the mode to the adapter. One instance serves one Prompt: rows are only ever added, and the popup
 * is set to be destroyed when it closes.
 */
#include "screens/prompts/first_game_popup.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/bundles/image_ab.h"
#include "content/localization/localized_button.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr int kButtonsPerRow = 3;

// Division rounded up, for a count of zero or more and a positive divisor: 6 by 3 gives 8 / 3 = 2,
// and 7 by 3 gives 9 / 3 = 3.
int CeilDiv(int a, int b) {
  return (a + b - 1) / b;
}

SceneObject& GameButtonTemplate(SceneObject& parent) {
  return kit::TextButton(parent, "GameButton", "").Object();
}

}  // namespace

void JV_FirstGamePopup::Prompt(const std::vector<MainMenuGameButton>& gameButtons) {
  // The modes come from the settings, which may list none but "continue": there is nothing to
  // offer, and no row to put a button in.
  if (gameButtons.empty()) {
    Debug::LogError("The game settings list no game mode to start; the first game is not offered",
                    this);
    // The popup has not been shown at this point, so the whole object is removed instead of being
    // hidden.
    Object().Destroy();
    return;
  }
  const JV_GameSettings& settings = JV_GameSettings::Get();
  popup->img->Object().Parent()->SetActive(true);
  popup->img->Set(settings.logoAddress);
  popup->destroyOnClose = true;
  popup->SetTitle(LocalizationKeyGroup("JV_FirstGamePopup_Title", {settings.gameName()}));
  txt->Set("JV_FirstGamePopup_Body");

  const int count = static_cast<int>(gameButtons.size());
  FixButtonsParentLayout(count);
  CreateGameButtons(gameButtons);
  popup->Show();
}

// Makes one row for every three buttons or part of three, so 4 buttons get 2 rows. Each row is
// also added to horizlayoutGroups, where CreateGameButtons finds it by index.
void JV_FirstGamePopup::FixButtonsParentLayout(int buttonsCount) {
  const int rows = CeilDiv(buttonsCount, kButtonsPerRow);
  for (int row = 1; row <= rows; ++row) {
    SceneObject& object = layoutsParent->Object().AddChild(fmt::format("HorizLayout_{}", row));
    object.Rect().SetScale(1);
    auto& layout = object.Add<HorizontalLayout>(kRowSpacing, Padding::Symmetric(0, 3));
    layout.SetAlignment(Anchor::Center);
    layout.SetStretchAcross(true);
    layout.SetEqualShares(true);
    kit::Wishes(object).FixHeight(kRowHeight);
    horizlayoutGroups.emplace_back(layout);
  }
  // The rows are stacked without spacing of their own, so that this also holds for the first
  // extra row. The panel follows its content.
  if (rows >= 2) {
    // With two rows the spacing counts zero times and the growth is 50; with three it is one
    // spacing plus 100.
    const float growth = layoutsParent->Spacing() * static_cast<float>(rows - 2) +
                         kRowHeight * static_cast<float>(rows) - kRowHeight;
    // The template has set the panel to one row, so only the growth is added: two rows come to 50
    // + 50 = 100.
    const float height = buttonsPanel->Height().preferred.value_or(kRowHeight) + growth;
    buttonsPanel->FixHeight(height);
  }
}

void JV_FirstGamePopup::CreateGameButtons(const std::vector<MainMenuGameButton>& gameButtons) {
  const int count = static_cast<int>(gameButtons.size());
  // Shares the buttons out instead of filling rows to three: 4 modes give 2 rows of 2, and 5 give
  // 3 and 2. The divisor is the number of rows, so at least one must exist. Rounding up keeps i /
  // perRow below that number.
  const int perRow = CeilDiv(count, static_cast<int>(horizlayoutGroups.size()));
  for (int i = 0; i < count; ++i) {
    CreateGameButton(gameButtons[i], horizlayoutGroups.at(i / perRow)->Object(), count);
  }
}

void JV_FirstGamePopup::CreateGameButton(const MainMenuGameButton& gameBtn, SceneObject& parent,
                                         int buttonsCount) {
  auto& button = Instantiate<LocalizedButton>(gameButtonTemplate, parent);
  button.Object().SetName(gameBtn.textkeyMini);
  button.txt->Set(buttonsCount == 1 ? "JV_Generic_Button_Play" : gameBtn.textkeyMini);
  // The handler holds its own copy of the mode, because the list given to Prompt may be gone by
  // the time of the tap.
  button.onClick.Subscribe(*this, [this, gameBtn] { OnGameButtonClicked(gameBtn); });
}

void JV_FirstGamePopup::OnGameButtonClicked(const MainMenuGameButton& tempBtn) {
  popup->Hide();
  JorvaneAdapter::instance().StartNewGameWithModeFromButton(tempBtn);
}

SceneObject& FirstGamePopupTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, popup, body] = Popup(parent, "FirstGamePopup");
  auto& prompt = root.Add<JV_FirstGamePopup>();
  prompt.popup = popup;
  prompt.txt = Text(body, "Text", "", Type::Body.Centered(), Ink::Muted);
  prompt.gameButtonTemplate = GameButtonTemplate;
  SceneObject& rows = Column(body, "Modes");
  prompt.layoutsParent = rows.Get<VerticalLayout>();
  // This single row is the height that FixButtonsParentLayout starts from when it adds more.
  prompt.buttonsPanel = Wishes(rows).FixHeight(JV_FirstGamePopup::kRowHeight);
  return root;
}

}  // namespace Jorvane
