#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/settings/ab_address.h"
#include "game/rules/card.h"
#include "game/table/cards/card_animation.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/waits.h"

namespace Jorvane {
class FadeGroup;
class Label;
}  // namespace Jorvane

namespace Spades {

class CardsInHandAlignment;
class UIBiddingLabel;
class UICardButton;

// One seat as it is shown: its cards, its bid, the tricks it has won and whether it is its turn.
//
// The seat owns thirteen card objects for the life of the table, each of them either in
// `playerHand` or in `playerHandPool`. The human's hand is laid out; the others are piles of backs
// that stay as they are for the whole round.
//
// The game may stop a seat's routines at any moment. Their callbacks are then not run.
class UIPlayer : public Jorvane::Component {
 public:
  using Action = std::function<void()>;
  using Cards = std::vector<Jorvane::Ref<UICardButton>>;

  // The pause between cards when a hand is laid out again: a frame.
  static constexpr float kRipple = 0.01f;

  Jorvane::Ref<CardsInHandAlignment> alignmentControllerGlobal;  // The human's seat only.
  Cards playerHandPool;
  Cards playerHand;  // From left to right.
  Jorvane::Ref<Jorvane::FadeGroup> highlightForMyTurn;
  // The tricks-won tag, which reads "2/4", and its fade.
  Jorvane::Ref<Jorvane::Label> bidWon;
  Jorvane::Ref<Jorvane::FadeGroup> bidFadeGroup;
  Jorvane::Ref<UIBiddingLabel> bidLabel;
  Jorvane::Ref<Jorvane::LayoutRect> cardOnTable;
  Jorvane::Ref<Jorvane::LayoutRect> playerPosition;
  Jorvane::Ref<UICardButton> selectedCard;  // In double-tap mode.

  // The card objects (ui_player.cpp).

  void SetSpeed(CardAnimation cardAnimation);
  void InitializeCardButtons(const std::function<void(Card)>& callback, bool doubleTap);
  void SetCardBackround(const Jorvane::ABAddress& cardBackgroundAddress);
  void RefillHand();
  void FlipAllCardsDown();
  // One after the other.
  void FlipAllCardsUp();

  // Takes a card object from the pool and puts it at `startingTransform`, shown or not as it was.
  void TakeCardInHand(const Jorvane::LayoutRect& startingTransform, Card card,
                      int indexOfCardInHand, bool flippedUp);
  // The same at the end of the hand, hidden until its move to `endTransform` is started.
  void CreateAndMoveCard(const Jorvane::LayoutRect& startingTransform,
                         const Jorvane::LayoutRect& endTransform, Card card, bool flippedUp);
  void RemoveAllCards();
  // These two show a restored game, without animation.
  void SetHandCards(std::span<const Card> hand, bool flippedUp);
  void SetOpponentHandCards();

  // None offers the whole hand.
  void ShowAvailableCards(const std::optional<std::vector<Card>>& validCards);
  void RefreshCardInteractablePositions();
  void SelectCard(UICardButton& card);
  void DeselectCard();
  void PlaySelectedCard();
  bool HasRaisedCard() const;

  // Their moves (ui_player_moves.cpp).

  // Starts the cards for their places, `time` seconds apart. For the human's hand, `callback` waits
  // until they have settled.
  void RearrangeCardsOnHand(float time, Action callback = {}, float delay = 0);
  void RearrangeOpponentCardsOnHand(float time, Action callback = {}, float delay = 0);
  // `callback` runs when the card lies in its slot and the hand has closed the gap.
  void PlayCardFromHand(Card card, Action callback);
  // These gather the seat's cards at `deck`. Without a callback they stay there in view.
  void ReshuffleCards(const Jorvane::LayoutRect& deck, Action callback);
  void ReshuffleOpponentCards(const Jorvane::LayoutRect& deck, Action callback);

  // The tags and the turn highlight (ui_player_tags.cpp).

  void ClearBids();
  // Animated, the seat first calls out its bid, which then drops into the tricks-won tag.
  void SetBidGoal(const std::string& bidgoal, bool animated);
  void ShowScoreDrop();
  void HideBidLabel(bool showBidGoals);
  void ResetBidGoal();
  void SetBidWon(const std::string& bidwon);
  void ShowMyTurnUIFeedback(bool myTurn);
  void Blink();

 private:
  UICardButton& TakeFromPool(Card card, bool flippedUp);
  void MoveHandToPool();
  void AimAtPlaceInHand(int index);
  Jorvane::Task<> FlipAllCardsUpRoutine();
  Jorvane::Task<> ArrangeCardsDelayed(float delay, float rearrangeTime, Action callback);
  Jorvane::Task<> ArrangeOpponentCardsDelayed(float delay, float rearrangeTime, Action callback);
  void PlayCardCallback(Card card);
  void PlayCardFromHandEnd();
  Jorvane::Task<> ReshuffleCardsRoutine();
  Jorvane::Task<> ReshuffleOpponentCardsRoutine();
  Jorvane::Task<> WaitForCards(const Cards* cards, float limit);
  void WithdrawTag(float duration);

  std::string bidWonNum = "0";
  std::string bidGoalNum = "0";
  Jorvane::Ref<const Jorvane::LayoutRect> deck;
  Action reshuffleCallback;
  Action playCardFromHandCallback;
  Jorvane::Timer scoreDrop_;
};

}  // namespace Spades
