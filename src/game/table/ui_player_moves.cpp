// The routines that deal, lay out, flip, play and gather a seat's cards.

#include <utility>

#include "content/audio/sound_effects.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "game/table/wait_until_still.h"

namespace Spades {

using namespace Jorvane;

// Runs a seat's timed moves as routines that start cards one after another and pause between them.
// Each public call starts its routine and returns, so the end is known only through a callback. A
// played card goes from PlayCardFromHand to PlayCardCallback on landing, and to
// PlayCardFromHandEnd once the hand has closed. Play and reshuffle keep their callbacks in members
// until then, so one of each can be pending at a time.
void UIPlayer::FlipAllCardsUp() {
  FlipAllCardsUpRoutine();
}

Task<> UIPlayer::FlipAllCardsUpRoutine() {
  // By index: the hand may change while this waits.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < playerHand.size(); ++i) {
    playerHand[i]->FlipCard(true);
    co_await Delay(UIManager::animations.biddingPopUp_FlipAllCardsAnimation_TimeBetweenCards);
  }
}

void UIPlayer::RearrangeCardsOnHand(float time, Action callback, float delay) {
  // The routine takes the delay first and the step time second, the reverse of the order here.
  ArrangeCardsDelayed(delay, time, std::move(callback));
}

void UIPlayer::RearrangeOpponentCardsOnHand(float time, Action callback, float delay) {
  ArrangeOpponentCardsDelayed(delay, time, std::move(callback));
}

// A card may leave the hand between two steps, so the loop goes by index.
Task<> UIPlayer::ArrangeCardsDelayed(float delay, float rearrangeTime, Action callback) {
  if (delay > 0) co_await Delay(delay);
  for (int i = 0; i < std::ssize(playerHand); ++i) {
    // The place is worked out as each card starts, so it fits the hand's size at that moment.
    AimAtPlaceInHand(i);
    // A card not yet shown is being dealt and gets the sound; one that only shifts is silent. The
    // test must come before the move, which shows the card.
    if (!playerHand[i]->Object().IsActive()) PlaySound(SoundEffect::CardDeal);
    playerHand[i]->MoveTowards();
    if (rearrangeTime > 0) co_await Delay(rearrangeTime);
  }
  // After a second the callback runs even if a card is still moving.
  co_await WaitForCards(&playerHand, 1);
  if (callback) callback();
  RefreshCardInteractablePositions();
}

Task<> UIPlayer::ArrangeOpponentCardsDelayed(float delay, float rearrangeTime, Action callback) {
  if (delay > 0) co_await Delay(delay);
  // By index: the hand may change while this waits.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < playerHand.size(); ++i) {
    // The target was set when the card was dealt, so none is worked out here. The callback below
    // runs when the last card has started, not landed.
    playerHand[i]->MoveTowards();
    if (rearrangeTime > 0) co_await Delay(rearrangeTime);
  }
  if (callback) callback();
}

// Takes a pointer because the list is looked at again throughout the wait; it must outlive the
// routine, as the seat's own two lists do.
Task<> UIPlayer::WaitForCards(const Cards* cards, float limit) {
  return WaitUntilStill(
      *this, [cards] { return std::ranges::any_of(*cards, &UICardButton::IsAnimating); }, limit);
}

void UIPlayer::PlayCardFromHand(Card card, Action callback) {
  auto held = std::ranges::find(playerHand, card, &UICardButton::card);
  // If the card is not held, the leftmost object plays in its place, so the hand must not be
  // empty.
  if (held == playerHand.end()) held = playerHand.begin();
  // The object joins the pool before it flies, so the hand can close without it while SetSpeed
  // still reaches it.
  UICardButton& object = *playerHandPool.emplace_back(*held);
  playerHand.erase(held);

  playCardFromHandCallback = std::move(callback);
  object.SetGhost(*cardOnTable);
  object.MoveCardTowardsCenterOfTable([this, card] { PlayCardCallback(card); });
}

void UIPlayer::PlayCardCallback(Card card) {
  // The slot takes over showing the card once it has landed.
  Game::Manager->uiManager->tableCards->SetCard(kHumanSeat, card);
  SetSpeed(CardAnimation::RearrangeHand);
  RearrangeCardsOnHand(kRipple, [this] { PlayCardFromHandEnd(); });
}

void UIPlayer::PlayCardFromHandEnd() {
  SetSpeed(CardAnimation::Default);
  // The member is emptied before the call, so a callback that starts another play keeps its new
  // callback.
  if (const Action callback = std::exchange(playCardFromHandCallback, {})) callback();
}

void UIPlayer::ReshuffleCards(const LayoutRect& deck, Action callback) {
  this->deck = deck;
  reshuffleCallback = std::move(callback);
  ReshuffleCardsRoutine();
}

void UIPlayer::ReshuffleOpponentCards(const LayoutRect& deck, Action callback) {
  this->deck = deck;
  reshuffleCallback = std::move(callback);
  ReshuffleOpponentCardsRoutine();
}

Task<> UIPlayer::ReshuffleCardsRoutine() {
  // Cards already played are turned at once. This must precede the next line, after which the
  // hand's cards could not be told apart; those turn as they leave.
  for (const auto& card : playerHandPool) card->FaceDown();
  MoveHandToPool();
  // Walks a copy, since the pool may change during the pauses.
  for (const auto& card : Cards(playerHandPool)) {
    card->FlipCard(false);
    card->SetGhost(*deck);
    card->MoveTowards();
    PlaySound(SoundEffect::CardDeal);
    co_await Delay(UIManager::animations.reshuffleCardsAnimation_TimeBetweenCards);
  }
  co_await WaitForCards(&playerHandPool, 2.5f);
  co_await Delay(UIManager::animations.reshuffleCardsAnimation_EndDelay);

  if (const Action callback = std::exchange(reshuffleCallback, {})) {
    // The cards are hidden just before the callback runs.
    for (const auto& card : playerHandPool) card->Object().SetActive(false);
    callback();
  }
}

Task<> UIPlayer::ReshuffleOpponentCardsRoutine() {
  MoveHandToPool();
  // Reversing the pool undoes the reversal in MoveHandToPool, so the hand leaves from left to
  // right, ahead of cards that were in the pool before.
  for (const auto& card : Cards(playerHandPool.rbegin(), playerHandPool.rend())) {
    card->FaceDown();
    card->SetGhost(*deck);
    card->PlaceAt(*playerPosition);
    card->MoveTowards();
    co_await Delay(UIManager::animations.reshuffleCardsAnimation_TimeBetweenCards);
  }
  // Unlike the human's routine, this neither waits for the cards to land nor hides them.
  if (const Action callback = std::exchange(reshuffleCallback, {})) callback();
}

}  // namespace Spades
