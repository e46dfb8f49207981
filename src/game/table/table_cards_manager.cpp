/*
 * Moves the trick's cards between the slots on the table and the seats. `cardsOnTable` and
 * `winnerTargetPositions` are both indexed by seat. A card is first set in its slot and then flown
 * in from a seat's position; resolving a trick sends the slots towards the winner, waits for them
 * to be still and then runs the stored action.
 */
#include "game/table/table_cards_manager.h"

#include <utility>

#include "game/flow/game.h"
#include "game/table/cards/ui_card.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "game/table/wait_until_still.h"

namespace Spades {

using namespace Jorvane;

void UITableCardsManager::PlayCardOnTable(int playerId, std::optional<Card> cardPlayed,
                                          Action callback) {
  // An empty card only clears the slot: nothing flies, and the callback is not passed on.
  SetCard(playerId, cardPlayed);
  if (cardPlayed)
    FlyIn(playerId, playerId, UIManager::animations.moveCardDuration, std::move(callback));
}

void UITableCardsManager::SetCard(int playerId, std::optional<Card> cardPlayed) {
  UICard& slot = *cardsOnTable[playerId];
  cardPlayed ? slot.ShowCard(cardPlayed->suit, cardPlayed->face) : slot.Clear();
}

void UITableCardsManager::FlyIn(int slot, int fromSeat, float duration, Action callback) {
  cardsOnTable[slot]->MoveCardTowardsCenterOfTable(*winnerTargetPositions[fromSeat], 90,
                                                   std::move(callback), duration);
}

void UITableCardsManager::ResolveTrickAnimation(int winner, Action afterResolveAction) {
  for (const auto& slot : cardsOnTable) slot->MoveCardTowardsPlayer(*winnerTargetPositions[winner]);
  // Stored before the wait begins, since the coroutine takes the action from this member and not
  // as an argument.
  actionAfterAnimationComplete = std::move(afterResolveAction);
  OnAnimationComplete();
}

Task<> UITableCardsManager::OnAnimationComplete() {
  co_await WaitForCards(5);
  // The member is emptied before the action runs, so an action that resolves another trick can
  // store its own without losing it.
  if (const Action action = std::exchange(actionAfterAnimationComplete, {})) action();
}

void UITableCardsManager::ReturnCardsOfTableToOwners() {
  for (int seat = 0; seat < kSeats; ++seat) {
    UICard& slot = *cardsOnTable[seat];
    if (seat == kHumanSeat && slot.cardShowing) {
      ReturnToHumansHand(slot);
    } else if (slot.IsCardShowing()) {
      slot.MoveCardTowardsPlayer(*winnerTargetPositions[seat]);
    }
  }
}

void UITableCardsManager::ReturnToHumansHand(UICard& slot) {
  const int index = Game::Manager->players[kHumanSeat].IndexOfCard(*slot.cardShowing);
  // A negative index means the hand does not hold the card, and the slot is then left as it is.
  if (index < 0) return;
  UIPlayer& seat = *Game::Manager->uiManager->uiPlayers[kHumanSeat];
  seat.TakeCardInHand(slot.Rect(), *slot.cardShowing, index, /*flippedUp=*/true);
  seat.RearrangeCardsOnHand(0);
  // Cleared last, because the steps above still read the slot's card and rect.
  slot.Clear();
}

void UITableCardsManager::ReturnCardsOfWinnerOnTable(const Trick& currentTrick) {
  for (std::size_t i = 0; i < currentTrick.playedCards.size(); ++i) {
    // The two lists run in order of play, while slots go by seat. If `playerOrder` starts with 2,
    // the first card belongs in slot 2.
    const int seat = currentTrick.playerOrder[i];
    SetCard(seat, currentTrick.playedCards[i]);
    cardsOnTable[seat]->cardShowing = currentTrick.playedCards[i];
    FlyIn(seat, currentTrick.winner, UIManager::animations.undoAnimation_MoveCardDuration, {});
  }
}

void UITableCardsManager::ReshuffleTableCards() {
  for (const auto& slot : cardsOnTable) slot->Clear();
}

bool UITableCardsManager::AreTableCardsStillAnimating() const {
  return std::ranges::any_of(cardsOnTable, &UICard::IsAnimating);
}

Task<> UITableCardsManager::WaitForCards(float limit) {
  return WaitUntilStill(*this, [this] { return AreTableCardsStillAnimating(); }, limit);
}

}  // namespace Spades
