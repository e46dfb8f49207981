// The trick loop: a turn, the card's flight, the next turn; after four cards, the trick's winner.

#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/table/break_card_illustration.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/selectable.h"

namespace Spades {

void Game::StartGameSequence() {
  state = RoundState::Playing;
  uiManager->ShowCheatButtons();
  StartNewTrick();
}

// Opens the first trick as well as the later ones, led by firstPlayerToken. The fresh trick is set
// up before the check for the round's end, so the snapshot taken by EndRound holds an empty
// current trick and no leading card.
void Game::StartNewTrick() {
  Rules::leadingCard.reset();
  currentTrick = Trick{.firstPLayerToken = firstPlayerToken,
                       .dealerToken = dealerToken,
                       .brokenSpadesAtTheBeginningOfTrick = Rules::brokenSpades};
  if (IsRoundOver()) return EndRound();
  ClearTable();
  BeginTurn();
}

void Game::BeginTurn() {
  uiManager->ShowWhoIfPlaying(currentPlayerToken);
  After(UIManager::animations.playDelay, &Game::PlayerPlays);
}

void Game::PlayerPlays() {
  const bool humansTurn = currentPlayerToken == kHumanSeat;
  const bool firstTrick = trickHistory.empty();
  // Only now does a Blind Nil bidder get a say about the hand.
  uiManager->dealAgainBtn->Object().SetActive(humansTurn && firstTrick &&
                                              players[kHumanSeat].blindBid == 1);
  if (humansTurn) {
    // In the first trick there is no finished trick to undo or look back on.
    uiManager->undoMoveBtn->SetInteractable(!firstTrick);
    uiManager->trickHistoryBtn->SetInteractable(!firstTrick);
  }
  // Must precede PlayCard: a computer seat plays within that call, and its card would already be
  // gone from the hand.
  SaveCurrentState();
  players[currentPlayerToken].PlayCard();
}

// Logs the card under currentPlayerToken, so it has to run before OnCardReachedTable moves the
// turn. The two lists stay parallel: the card at a position was played by the seat at the same
// position.
void Game::HistoryLog(Card playedCard) {
  deck.AcknowledgePlayedCard(playedCard);
  currentTrick->playedCards.push_back(playedCard);
  currentTrick->playerOrder.push_back(currentPlayerToken);
}

// Records the card at once but leaves the turn where it is until the flight ends, because
// OnCardReachedTable uses the token to find the card that landed.
void Game::PlayerPlayedCard(Card playedCard) {
  DisableTurnControls();
  uiManager->ClearHighlightsIfNeeded();

  playedCards[currentPlayerToken] = playedCard;
  // The illustration is not told yet: it shows when the card has arrived.
  if (playedCard.IsSpade()) Rules::brokenSpades = true;
  if (currentPlayerToken == firstPlayerToken) {
    Rules::leadingCard = currentTrick->leadingCard = playedCard;
  }
  uiManager->PlayCardOnTable(currentPlayerToken, playedCard, Then(&Game::OnCardReachedTable));
}

void Game::OnCardReachedTable() {
  uiManager->breakCardAnimationManager->CheckForBreakCard(*playedCards[currentPlayerToken]);
  currentPlayerToken = NextSeat(currentPlayerToken);
  // Back at the leader, each seat has played and the trick can be resolved.
  if (currentPlayerToken == firstPlayerToken) {
    After(UIManager::animations.wonDelay, &Game::ResolveTrick);
  } else {
    BeginTurn();
  }
}

void Game::ResolveTrick() {
  uiManager->ShowWhoIfPlaying(kNobody);
  // The result is used as a seat. That works because the four slots are filled by now, so removing
  // empty ones shifts nothing.
  const int winner = Rules::WinningCard(CloneAndRemoveNullFromList(playedCards));
  currentTrick->winner = firstPlayerToken = currentPlayerToken = winner;
  // The history gets a copy, so the winner has to be entered before this.
  trickHistory.push_back(*currentTrick);
  CountTrick(winner, +1);
  uiManager->ResolveTrickAnimation(winner, Then(&Game::StartNewTrick));
}

// The change is signed, so a trick can also be taken back with -1.
void Game::CountTrick(int seat, int change) {
  players[seat].currentBidsWon += change;
  uiManager->uiPlayers[seat]->SetBidWon(std::to_string(players[seat].currentBidsWon));
}

void Game::ClearTable() {
  for (int seat = 0; seat < kSeats; ++seat) {
    playedCards[seat].reset();
    // No card and no callback: clearing a slot must not set off the next step of the loop.
    uiManager->PlayCardOnTable(seat, std::nullopt, nullptr);
  }
}

void Game::SetBrokenSpades(bool broken) {
  Rules::brokenSpades = broken;
  uiManager->breakCardAnimationManager->Reset();
}

// The trick history button is left alone, so it can still be used while the others play.
void Game::DisableTurnControls() {
  uiManager->ShowWhoIfPlaying(kNobody);
  uiManager->undoMoveBtn->SetInteractable(false);
  uiManager->hintBtn->SetInteractable(false);
  uiManager->restartBtn->SetInteractable(false);
  uiManager->dealAgainBtn->Object().SetActive(false);
}

}  // namespace Spades
