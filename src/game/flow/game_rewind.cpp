// Undo, restart and redeal: the three ways back.

#include "app/adapter/jorvane_adapter.h"
#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/sheets/score_bar.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/selectable.h"

namespace Spades {

using namespace Jorvane;

// Nothing that was under way may act on the rewound game, nor move its cards: an undo that is
// still being shown would put cards back into hands that a restart has just gathered.
void Game::Interrupt() {
  ++interruptions_;
  StopAllRoutines();
  uiManager->StopAllRoutines();
  uiManager->tableCards->StopAllRoutines();
  for (const Ref<UIPlayer>& view : uiManager->uiPlayers) view->StopAllRoutines();
  DisableTurnControls();
  uiManager->trickHistoryBtn->SetInteractable(false);
  uiManager->SetUserHandInteractable(false);
  uiManager->ClearHighlightsIfNeeded();
}

void Game::UndoMove() {
  Interrupt();
  GoBackXTricks(1, /*untilUserTurn=*/true);
}

void Game::UndoAnimationFinished() {
  for (int seat : currentTrick->playerOrder) {
    uiManager->PlayCardOnTable(seat, playedCards[seat], nullptr);
  }
  uiManager->ShowWhoIfPlaying(currentPlayerToken);
  PlayerPlays();
}

void Game::RequestRoundRestart() {
  canSaveGame = false;
  Interrupt();
  ReportGameIfOver();
  JorvaneAdapter::instance().StartNewRound(Then(&Game::OnRoundRestart));
}

void Game::OnRoundRestart() {
  uiManager->HideCheatButtons();
  GoBackXTricks(static_cast<int>(trickHistory.size()), /*untilUserTurn=*/false);
  JorvaneAdapter::instance().NewRoundStarted(/*isResume=*/true);
}

void Game::RestartAnimationFinished() {
  ClearTable();
  for (const Ref<UIPlayer>& view : uiManager->uiPlayers) view->ResetBidGoal();
  uiManager->SetUserHandInteractable(false);
  uiManager->scoreBar->UpdateScores();
  ShowDeal();
}

// Gives back the trick in progress and the last `tricks` resolved ones, the oldest of which becomes
// the trick in progress: emptied, or with `untilUserTurn` as it was when the human had to play.
// A round that is still being bid for, after a redeal, has no trick to give back.
void Game::GoBackXTricks(int tricks, bool untilUserTurn) {
  const bool wasScored = IsRoundOver();
  Trick takenBack = currentTrick.value_or(Trick{});
  if (currentTrick) RevertTrick(*currentTrick, untilUserTurn);
  for (int left = std::min(tricks, static_cast<int>(trickHistory.size())); left > 0; --left) {
    currentTrick = takenBack = std::move(trickHistory.back());
    trickHistory.pop_back();
    RevertTrick(*currentTrick, untilUserTurn && left == 1);
  }
  for (Player& player : players) player.SortHand();
  if (currentTrick) ReopenCurrentTrick();

  if (untilUserTurn) {
    SaveCurrentState();
    uiManager->UndoMoveAnimation(takenBack, Then(&Game::UndoAnimationFinished));
  } else {
    if (wasScored) scoreCalculator.DeleteCurrentScore();
    for (Player& player : players) player.WithdrawBid();
    currentBidder = dealerToken;
    state = RoundState::Bidding;
    skipNilOrNotPopup = true;
    SaveCurrentState();
    uiManager->ReshuffleCardsAnimation(Then(&Game::RestartAnimationFinished));
  }
}

// Returns the trick's cards to their hands, last first; with `untilUserTurn`, the human's is the
// last to go.
void Game::RevertTrick(Trick& trick, bool untilUserTurn) {
  if (trick.winner != kNobody) CountTrick(std::exchange(trick.winner, kNobody), -1);
  while (!trick.playedCards.empty()) {
    const int seat = trick.playerOrder.back();
    deck.DisAcknowledgePlayedCard(trick.playedCards.back());
    players[seat].TakeCard(trick.playedCards.back());
    trick.playedCards.pop_back();
    trick.playerOrder.pop_back();
    if (untilUserTurn && seat == kHumanSeat) break;
  }
}

// Sets the tokens, the table and the rules by what is left of the current trick.
void Game::ReopenCurrentTrick() {
  Trick& trick = *currentTrick;
  if (trick.playedCards.empty()) trick.leadingCard.reset();
  Rules::leadingCard = trick.leadingCard;
  SetBrokenSpades(trick.brokenSpadesAtTheBeginningOfTrick ||
                  std::ranges::any_of(trick.playedCards, &Card::IsSpade));

  dealerToken = trick.dealerToken;
  firstPlayerToken = currentPlayerToken = trick.firstPLayerToken;
  playedCards.assign(kSeats, std::nullopt);
  for (Card card : trick.playedCards) {
    playedCards[currentPlayerToken] = card;
    currentPlayerToken = NextSeat(currentPlayerToken);
  }
}

void Game::Reshuffle() {
  Interrupt();
  // The deal-again button comes here from the first trick, with cards on the table.
  uiManager->HideCheatButtons();
  ClearTable();
  currentTrick.reset();
  for (const Ref<UIPlayer>& view : uiManager->uiPlayers) {
    view->ResetBidGoal();
    view->HideBidLabel(/*showBidGoals=*/false);
  }

  DealCards();
  state = RoundState::Bidding;
  // Unseen cards can be bid blind, whatever the option says.
  skipNilOrNotPopup = false;
  blindBidEnabled = true;

  JorvaneAdapter::instance().NewRoundStarted(/*isResume=*/true);
  uiManager->ReshuffleCardsAnimation(Then(&Game::ReshuffleAnimationEnded));
  SaveCurrentState();
}

void Game::ReshuffleAnimationEnded() {
  ShowDeal();
}

}  // namespace Spades
