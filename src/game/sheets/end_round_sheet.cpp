/*
 * Runs the sheet that shows a finished round's score and leads on to the next step. Continue, new
 * game and a granted restart store a `Game` member function in `callback` and hide the sheet;
 * `OnBeforeHide` then takes it out and calls it. The end-of-game variant words and colours its
 * title by the whole game's result.
 */
#include "game/sheets/end_round_sheet.h"

#include <utility>

#include "game/flow/cheat_manager.h"
#include "game/flow/game.h"
#include "game/sheets/score_bar.h"
#include "game/sheets/score_line.h"
#include "game/table/ui_manager.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/effects/panel_tweens.h"
#include "ui/palette/color_components.h"

namespace Spades {

using namespace Jorvane;

void UIEndRoundScorePopUp::OnCreate() {
  UIAnalyticScorePopUp::OnCreate();
  backgroundOfScoreLines->Object().SendToBack();
  linesPool[Points]->updateNavbarScore = [this] { UpdateNavbarScoreWhenAnimatingPopUp(); };
}

void UIEndRoundScorePopUp::OnBeforeShow() {
  // A step left from an earlier showing must not run at this one's hide.
  callback = nullptr;
  UIAnalyticScorePopUp::OnBeforeShow();
  ShowScoreAnalysis(false);
  OpenLastRound();
  UpdateTableWithAnimations();
}

// The round is chosen when the sheet is shown; expanding only unfolds it.
void UIEndRoundScorePopUp::ShowScoreAnalysis(bool open) {
  ShowDetailedScore(open);
  UpdateExpandedButton(open);
}

void UIEndRoundScorePopUp::ShowDetailedScore(bool open) {
  totalScoreLineTween->Move(open);
  topbackgroundOfScoreLines->Move(open);
  bottombackgroundOfScoreLines->Move(open);
  backgroundOfScoreLines->Move(open);
}

void UIEndRoundScorePopUp::UpdateExpandedButton(bool expanded) {
  minimizeButton->Object().SetActive(expanded);
  expandButton->Object().SetActive(!expanded);
}

void UIEndRoundScorePopUp::UpdateNavbarScoreWhenAnimatingPopUp() {
  Game::Manager->uiManager->scoreBar->UpdateScores();
}

void UIEndRoundScorePopUp::OnClickContinue() {
  HideAndThen(&Game::RequestStartNewRound);
}

void UIEndRoundScorePopUp::OnClickNewGame() {
  HideAndThen(&Game::RequestStartNewGame);
}

void UIEndRoundScorePopUp::OnClickRestart() {
  Game::Manager->cheatManager->TryRestartRound([this](bool paid) { OnRestartAvailable(paid); });
}

void UIEndRoundScorePopUp::OnRestartAvailable(bool succeed) {
  // Runs whether or not the restart was granted; on a refusal this handler leaves the sheet open.
  Game::Manager->cheatManager->StartAction();
  if (succeed) HideAndThen(&Game::RequestRoundRestart);
}

void UIEndRoundScorePopUp::OnClickInviteFriend() {
  DialogCanvasController::ShareApp();
}

void UIEndRoundScorePopUp::HideAndThen(GameStep step) {
  // Once hiding has begun, a second click is ignored, so it cannot replace the first one's step.
  if (animatingHiding()) return;
  // Set before hiding, since `OnBeforeHide` consumes it.
  callback = step;
  Hide();
}

void UIEndRoundScorePopUp::OnBeforeHide() {
  if (!leavingTable_) StopAnimations();
  UIAnalyticScorePopUp::OnBeforeHide();
  // The callback is emptied before the call, so the step runs once even if it leads to another
  // hide.
  if (const GameStep step = std::exchange(callback, nullptr)) ((*Game::Manager).*step)();
}

// A window that is destroyed while it shows goes through its hide, with the table half gone.
void UIEndRoundScorePopUp::OnDestroy() {
  // Set before the base class runs, so that the hide it goes through skips `StopAnimations`.
  leavingTable_ = true;
  UIAnalyticScorePopUp::OnDestroy();
}

void UIEndOfGameScorePopUp::UpdateTitle() {
  if (!roundColorText) roundColorText = round->Object().Require<JV_ColorTextMesh>();
  // A tie counts as lost here, because `IsGameWon` asks for strictly more points.
  const bool won = Game::Manager->scoreCalculator.IsGameWon();
  round->Set(won ? "GM_ScorePopUp_EndGame_Title_Won" : "GM_ScorePopUp_EndGame_Title_Lost");
  roundColorText->Set(won ? JV_Color::tertiary : JV_Color::secondary);
  diamondImage->SetActive(won);
}

}  // namespace Spades
