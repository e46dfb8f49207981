// The deal, a played card, the trick's way to its winner, undo and reshuffle.

#include "content/audio/sound_effects.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"

namespace Spades {

using namespace Jorvane;

// Turns the game's card events into moves of the seats' card objects and the table's slots, with
// the sound and speed that suit each. The human's seat takes its own path: its hand is laid out
// and its cards fly by themselves, while the other seats are handled as piles. Speeds are set
// before the moves they apply to. A caller's callback is tied to one chain of moves, for the deal
// and the reshuffle the human's.
void UIManager::GivePlayerCardsFromDeck(std::span<const Card> hand, Action callback) {
  for (int i = 0; i < std::ssize(hand); ++i)
    Human().TakeCardInHand(*deck, hand[i], i, /*flippedUp=*/false);
  Human().SetSpeed(CardAnimation::DealCards);
  Human().RearrangeCardsOnHand(animations.dealCardsAnimation_TimeBetweenEachPlayerCards,
                               std::move(callback));
  // Seat 0 has been dealt above, so starting at 1 counts on the human sitting there.
  for (int seat = 1; seat < kSeats; ++seat) DealToOpponent(seat);

  // The last card to be dealt stands in for the whole deck.
  uiPlayers.back()->playerHand.back()->Object().SetActive(true);
}

void UIManager::DealToOpponent(int seat) {
  UIPlayer& view = *uiPlayers[seat];
  // The cards come from the game's own state, so the hands must be dealt there before this runs.
  for (Card card : Game::Manager->players[seat].hand) {
    view.CreateAndMoveCard(*deck, *tableCards->winnerTargetPositions[seat], card,
                           /*flippedUp=*/false);
  }
  view.SetSpeed(CardAnimation::DealCards);
  // Seats start in turn: with 0.2 seconds between players, seats 1, 2 and 3 begin after 0.2, 0.4
  // and 0.6 seconds. The empty callback means that nothing waits for them.
  view.RearrangeOpponentCardsOnHand(animations.dealCardsAnimation_TimeBetweenEachPlayerCards, {},
                                    animations.dealCardsAnimation_TimeBetweenPlayers * seat);
}

void UIManager::UpdatePlayersHand(std::span<const Card> hand, bool flippedUp, int player) {
  // The other seats show only backs, so `hand` and `flippedUp` count for the human alone.
  if (player == kHumanSeat) return Human().SetHandCards(hand, flippedUp);
  uiPlayers[player]->SetOpponentHandCards();
}

void UIManager::RefillPlayerHands() {
  for (const auto& view : uiPlayers) view->RefillHand();
}

void UIManager::FlipPlayersHandUp() {
  Human().SetSpeed(CardAnimation::Default);
  Human().FlipAllCardsUp();
}

void UIManager::PlayCardOnTable(int playerId, std::optional<Card> cardPlayed, Action callback) {
  if (!cardPlayed) return tableCards->SetCard(playerId, std::nullopt);
  PlaySound(SoundEffect::CardPlay);
  uiPlayers[playerId]->SetSpeed(CardAnimation::Default);
  // The human's card flies out of the hand and fills its slot on landing; for another seat the
  // slot itself flies the card in.
  if (playerId == kHumanSeat) return Human().PlayCardFromHand(*cardPlayed, std::move(callback));
  tableCards->PlayCardOnTable(playerId, cardPlayed, std::move(callback));
}

void UIManager::ResolveTrickAnimation(int winner, Action afterResolveAction) {
  // A trick won by the human's partner sounds like one of their own.
  PlaySound(TeamOf(winner) == TeamOf(kHumanSeat) ? SoundEffect::TrickWon : SoundEffect::TrickTaken);
  tableCards->ResolveTrickAnimation(winner, std::move(afterResolveAction));
}

void UIManager::UndoMoveAnimation(const Trick& currentTrick, Action callback) {
  UndoAnimation(currentTrick, std::move(callback));
}

// The trick is taken by value because the routine goes on after the caller's reference may have
// ended.
Task<> UIManager::UndoAnimation(Trick currentTrick, Action callback) {
  constexpr float kStepLimit = 2;
  for (const auto& view : uiPlayers) view->SetSpeed(CardAnimation::Undo);

  // Cards now on the table go home first, which frees the slots for the trick that the winner
  // gives back. That trick then goes home too. Each wait keeps a step from moving cards still in
  // flight; with three limits of 2 seconds, the waits take about 6 seconds at most.
  tableCards->ReturnCardsOfTableToOwners();
  co_await tableCards->WaitForCards(kStepLimit);
  tableCards->ReturnCardsOfWinnerOnTable(currentTrick);
  co_await tableCards->WaitForCards(kStepLimit);
  tableCards->ReturnCardsOfTableToOwners();
  co_await tableCards->WaitForCards(kStepLimit);

  for (const auto& view : uiPlayers) view->SetSpeed(CardAnimation::Default);
  if (callback) callback();
}

void UIManager::ReshuffleCardsAnimation(Action callback) {
  SetUserHandInteractable(false);
  tableCards->ReshuffleTableCards();
  for (const auto& view : uiPlayers) view->SetSpeed(CardAnimation::DealCards);
  // The human's gathering alone reports the end; the others get no callback.
  Human().ReshuffleCards(*deck, std::move(callback));
  for (int seat = 1; seat < kSeats; ++seat) uiPlayers[seat]->ReshuffleOpponentCards(*deck, {});
}

}  // namespace Spades
