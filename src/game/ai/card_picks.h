#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/card.h"
#include "game/rules/trick.h"

// The questions that the AI's strategy asks of a set of cards.

namespace Spades {

struct SuitQuantity {
  Suits suit;
  int count;
};

struct CardOutcomes {
  std::vector<Card> winning;
  std::vector<Card> losing;
};

int CountSuit(Suits suit, std::span<const Card> cards);

// The suits present, longest first; equally long ones in alphabetical order.
std::vector<SuitQuantity> SuitQuantities(std::span<const Card> cards, bool excludeSpades);

// The highest card of each suit, suits in the order they first appear.
std::vector<Card> HighestCards(std::span<const Card> cards);

// Splits the cards into those that would take the trick as it stands and those that would not.
CardOutcomes WinningAndLoosingCards(std::span<const Card> validCards,
                                    const TableSlots& playedCards);

// The lowest or highest card of the longest (`most`) or shortest suit. With `prioritizeSpades`
// it is a spade whenever there is one. None when no suit is left to choose from.
std::optional<Card> LowestOrHighestCardFromMostOrLeastOwnedSuit(std::span<const Card> cards,
                                                                bool lowest, bool most,
                                                                bool excludeSpades,
                                                                bool prioritizeSpades);

// The same, but a spade only when there is nothing else.
std::optional<Card> LowestOrHighestCardFromMostOrLeastOwnedSuitWithLeastPriorityOfSpades(
    std::span<const Card> cards, bool lowest, bool most);

}  // namespace Spades
