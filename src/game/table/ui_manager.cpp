// The table's seats, buttons and windows.

#include "game/table/ui_manager.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/scenes/scene_controller.h"
#include "game/flow/game.h"
#include "game/sheets/trick_history.h"
#include "game/table/bidding/bid_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/widget_tweens.h"
#include "screens/menus/top_menu_bar.h"
#include "ui/dialogs/confirmation_option.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/windows/sliding_window.h"

namespace Spades {

using namespace Jorvane;

// Wires up the home button and score sheet when the table is created, then turns requests from the
// game flow and the buttons into calls on seats, pop-ups and dialogs. Creation also fills the
// static `animations`, whose timings the deal, the bid tags and the reshuffle read later. Leaving
// runs from the home button through QuitGame to OnAbandonGameResponse, which saves, reports the
// abort and asks for the main menu.
void UIManager::OnCreate() {
  if (DialogCanvasController::instanceNotNull()) {
    // The menu belongs to a shared controller, not to this table, so the listener holds a Ref and
    // tests it before use.
    DialogCanvasController::instance().topMenu->SetHomeButtonListener([self = Ref(this)] {
      if (self) self->QuitGame();
    });
  }
  // The sheet is hidden when its collapse has ended, so opening it again takes both Show and
  // SetExpanded.
  gameScorePopUp->OnExpandedComplete.Subscribe(*this, [this](bool expanded) {
    if (!expanded) gameScorePopUp->Hide();
  });

  const AnimationsSpeedValues defaults;
  Debug::Log(fmt::format("Built-in bidding delay: {}", defaults.biddingDelay));
  animations = RemoteConfig::GetRCValueForObject(RCGameKeys::RCG_Animation_Variables, defaults);
}

void UIManager::ShowWhoIfPlaying(int playerPlaying) {
  for (int seat = 0; seat < kSeats; ++seat)
    uiPlayers[seat]->ShowMyTurnUIFeedback(seat == playerPlaying);
}

void UIManager::ClearBids() {
  for (const auto& view : uiPlayers) view->ClearBids();
}

void UIManager::ShowBidPopup() {
  // With blind bids enabled the hand is left as it was dealt, face down.
  if (!Game::Manager->blindBidEnabled) FlipPlayersHandUp();
  bidPopUp->Show();
}

void UIManager::ChangePlayerHandParent(bool normal) {
  playerHandTranform->SetParent(normal ? *playerHandParent : *biddingParentTranform,
                                SceneObject::Keep::Layout);
}

void UIManager::HideCheatButtons() {
  FadeCheatButtons(false);
}

void UIManager::ShowCheatButtons() {
  FadeCheatButtons(true);
}

void UIManager::FadeCheatButtons(bool shown) {
  // A hide soon after a show would otherwise leave two fades working on the same alpha.
  tween::CancelAll(cheatButtonsPanel->Object());
  tween::Fade(*cheatButtonsPanel, shown ? 1 : 0, 0.3f);
  // Input changes at once rather than when the fade ends, so buttons that are still fading out
  // take no taps.
  cheatButtonsPanel->SetInteractable(shown);
  cheatButtonsPanel->blocksHits = shown;
}

void UIManager::ShowTrickHistory() {
  historyPopUp->Prompt();
}

void UIManager::ShowGameOverPopUp() {
  gameOverPopUp->Show();
}

void UIManager::ShowEndRoundPopUp() {
  endRoundScorePopUp->Show();
}

void UIManager::OnRestartCheatBtnClicked() {
  restartPopUp->Show();
}

void UIManager::OnGameScoreSheetBtnClicked() {
  gameScorePopUp->Show();
  gameScorePopUp->SetExpanded(true);
}

void UIManager::OnSettingsClicked() {
  DialogCanvasController::RequestCustomizationPrompt();
}

void UIManager::ShowMenu() {
  DialogCanvasController::RequestGameSettingsPrompt();
}

void UIManager::QuitGame() {
  OnAbandonGameResponse(ConfirmationOption::Yes);
}

void UIManager::OnAbandonGameResponse(ConfirmationOption response) {
  if (response != ConfirmationOption::Yes) return;
  // The state is saved before the abort is reported and the scene change is requested.
  Game::Manager->SaveCurrentStateOnDevice();
  JorvaneAdapter::instance().GameAborted();
  SceneController::instance().RequestSceneChange(GameScene::MainMenu);
}

}  // namespace Spades
