/*
 * Sorts and searches a seat's hand and clears the seat between rounds; `Reset` keeps the index and
 * the name, which outlast a deal.
 */
#include "game/rules/seat.h"

#include <algorithm>

namespace Spades {

void Seat::SortHand() {
  std::ranges::sort(hand, CardsComparer{});
}

int Seat::IndexOfCard(Card lookingForCard) const {
  const auto found = std::ranges::find(hand, lookingForCard);
  return found == hand.end() ? -1 : static_cast<int>(found - hand.begin());
}

void Seat::WithdrawBid() {
  bid = kNoBid;
  blindBid = 0;
}

void Seat::Reset() {
  EmptyHand();
  WithdrawBid();
  currentBidsWon = 0;
}

}  // namespace Spades
