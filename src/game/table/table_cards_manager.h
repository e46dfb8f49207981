#pragma once

#include <array>
#include <functional>
#include <optional>

#include "game/rules/trick.h"
#include "platform/engine/layout_rect.h"
#include "platform/engine/task.h"

namespace Spades {

class UICard;

// The trick in the middle of the table: a slot for each seat, and the cards' ways in and out.
class UITableCardsManager : public Jorvane::Component {
 public:
  using Action = std::function<void()>;

  std::array<Jorvane::Ref<UICard>, kSeats> cardsOnTable;
  // Where each seat's cards come from, and where a trick that it wins goes.
  std::array<Jorvane::Ref<Jorvane::LayoutRect>, kSeats> winnerTargetPositions;

  // For both, no card clears the slot; `callback` is then not run.
  void PlayCardOnTable(int playerId, std::optional<Card> cardPlayed, Action callback);
  void SetCard(int playerId, std::optional<Card> cardPlayed);

  void ResolveTrickAnimation(int winner, Action afterResolveAction);
  // The two moves of an undo.
  void ReturnCardsOfTableToOwners();
  void ReturnCardsOfWinnerOnTable(const Trick& currentTrick);
  // Clears the slots at once.
  void ReshuffleTableCards();

  bool AreTableCardsStillAnimating() const;
  // Ends when no card is moving, or after `limit` seconds whatever they do.
  Jorvane::Task<> WaitForCards(float limit);

 private:
  void FlyIn(int slot, int fromSeat, float duration, Action callback);
  void ReturnToHumansHand(UICard& slot);
  Jorvane::Task<> OnAnimationComplete();

  Action actionAfterAnimationComplete;
};

}  // namespace Spades
