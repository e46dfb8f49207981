// A seat's card objects: into the hand, out of it, and which of them may be played.

#include "game/table/ui_player.h"

#include "game/table/cards/ui_card_button.h"
#include "game/table/hand/cards_in_hand_alignment.h"

namespace Spades {

using namespace Jorvane;

// Keeps a seat's card objects in two lists, the hand and the pool, and moves them between the two.
// Dealing takes objects from the front of the pool, and clearing a hand puts them back at its end.
// Placing a card has two steps: a ghost is set as its target, then the card jumps or moves to it.
// Speed and card backs go to both lists, since a played card is already in the pool while it
// flies.
void UIPlayer::SetSpeed(CardAnimation cardAnimation) {
  for (const auto& card : playerHand) card->SetSpeed(cardAnimation);
  for (const auto& card : playerHandPool) card->SetSpeed(cardAnimation);
}

void UIPlayer::InitializeCardButtons(const std::function<void(Card)>& callback, bool doubleTap) {
  // Cards in the hand are not reached, so this must run while the whole set is still in the pool.
  for (const auto& card : playerHandPool) card->SetOnClickCallBack(callback, doubleTap);
}

void UIPlayer::SetCardBackround(const ABAddress& cardBackgroundAddress) {
  for (const auto& card : playerHandPool) card->SetCardBackround(cardBackgroundAddress);
  for (const auto& card : playerHand) card->SetCardBackround(cardBackgroundAddress);
}

void UIPlayer::RefillHand() {
  for (const auto& card : playerHand) card->Object().SetActive(true);
}

void UIPlayer::FlipAllCardsDown() {
  for (const auto& card : playerHand) card->FaceDown();
}

// The caller must put the object into `playerHand`, or it is in neither list and lost to the seat.
// An empty pool makes `at` throw.
UICardButton& UIPlayer::TakeFromPool(Card card, bool flippedUp) {
  UICardButton& object = *playerHandPool.at(0);
  playerHandPool.erase(playerHandPool.begin());
  object.card = card;
  flippedUp ? object.ShowCard(card.suit, card.face) : object.FaceDown();
  return object;
}

void UIPlayer::TakeCardInHand(const LayoutRect& startingTransform, Card card, int indexOfCardInHand,
                              bool flippedUp) {
  UICardButton& object = TakeFromPool(card, flippedUp);
  object.PlaceAt(startingTransform);
  // The index may run from 0 to the hand's size, which appends.
  playerHand.insert(playerHand.begin() + indexOfCardInHand, object);
}

void UIPlayer::CreateAndMoveCard(const LayoutRect& startingTransform,
                                 const LayoutRect& endTransform, Card card, bool flippedUp) {
  // An empty pool means that a full old hand is still held. The first new card releases it, and
  // the rest of the deal then draws from the refilled pool.
  if (playerHandPool.empty()) RemoveAllCards();
  TakeCardInHand(startingTransform, card, static_cast<int>(playerHand.size()), flippedUp);
  playerHand.back()->SetGhostInPile(endTransform);
  playerHand.back()->Object().SetActive(false);
}

void UIPlayer::RemoveAllCards() {
  for (const auto& card : playerHand) card->Object().SetActive(false);
  MoveHandToPool();
}

void UIPlayer::MoveHandToPool() {
  // The hand goes back from right to left: A B C is appended as C B A.
  playerHandPool.insert(playerHandPool.end(), playerHand.rbegin(), playerHand.rend());
  playerHand.clear();
}

void UIPlayer::SetHandCards(std::span<const Card> hand, bool flippedUp) {
  // Cards are appended, so the hand should be empty beforehand.
  for (Card card : hand) playerHand.emplace_back(TakeFromPool(card, flippedUp));
  RefillHand();
  // Places depend on the size of the hand, so they are worked out after the last card has been
  // added.
  for (int i = 0; i < std::ssize(playerHand); ++i) {
    AimAtPlaceInHand(i);
    playerHand[i]->SetTransformOfGhost();
  }
}

void UIPlayer::SetOpponentHandCards() {
  // A restored opponent's pile is shown straight from the pool, and `playerHand` stays as it is.
  for (const auto& card : playerHandPool) {
    card->FaceDown();
    card->SetGhostInPile(*playerPosition);
    card->SetTransformOfGhost();
    card->Object().SetActive(true);
  }
}

// Sets the target only; the caller then starts the move or jumps. The place holds for the hand's
// present size and must be set again when a card leaves.
void UIPlayer::AimAtPlaceInHand(int index) {
  UICardButton& card = *playerHand[index];
  card.Object().SetSiblingIndex(index);
  card.SetGhost(
      alignmentControllerGlobal->ReturnLocalPosition(playerHand, index),
      alignmentControllerGlobal->ReturnRotation(static_cast<int>(playerHand.size()), index));
}

void UIPlayer::ShowAvailableCards(const std::optional<std::vector<Card>>& validCards) {
  for (const auto& card : playerHand) {
    // No list offers every card, but an empty list offers none.
    card->SetInteractable(!validCards || std::ranges::count(*validCards, card->card) > 0);
    card->SetDraggable(true);
  }
  RearrangeCardsOnHand(kRipple);
}

void UIPlayer::RefreshCardInteractablePositions() {
  for (const auto& card : playerHand) card->RefreshInteractablePosition();
}

// Only remembers the card. Lowering the one chosen before is left to the caller, as
// UIManager::SelectCard does.
void UIPlayer::SelectCard(UICardButton& card) {
  selectedCard = card;
}

void UIPlayer::DeselectCard() {
  selectedCard = nullptr;
  // The whole hand is lowered, not just the remembered card.
  for (const auto& card : playerHand) card->DeselectCard();
}

void UIPlayer::PlaySelectedCard() {
  if (selectedCard) selectedCard->PlayCard();
}

// A second tap lowers a card without the seat being told.
bool UIPlayer::HasRaisedCard() const {
  return selectedCard && selectedCard->isSelected;
}

}  // namespace Spades
