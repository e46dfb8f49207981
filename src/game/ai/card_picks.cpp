/*
 * Answers each question by scanning the given cards, changing nothing and keeping no state between
 * calls. Counts per suit become a ranking of suits, and the pick functions take the first or last
 * suit of that ranking and then its lowest or highest card. Judging a trick is left to `Rules`. An
 * empty set gives an empty list or no card.
 */
#include "game/ai/card_picks.h"

#include <algorithm>

#include "game/rules/rules.h"

namespace Spades {
namespace {

// None if the suit is absent. The comparison is strict, so the first of equal faces is kept.
std::optional<Card> ExtremeOfSuit(std::span<const Card> cards, Suits suit, bool lowest) {
  std::optional<Card> extreme;
  for (Card card : cards) {
    if (card.suit != suit) continue;
    if (!extreme || (lowest ? card.face < extreme->face : card.face > extreme->face)) {
      extreme = card;
    }
  }
  return extreme;
}

}  // namespace

int CountSuit(Suits suit, std::span<const Card> cards) {
  return static_cast<int>(std::ranges::count(cards, suit, &Card::suit));
}

std::vector<SuitQuantity> SuitQuantities(std::span<const Card> cards, bool excludeSpades) {
  std::vector<SuitQuantity> quantities;
  for (Suits suit : kSuitsByName) {
    if (excludeSpades && suit == Suits::Spades) continue;
    // Suits without cards are left out, so the last entry is the shortest suit actually held, not
    // a void one.
    if (const int count = CountSuit(suit, cards)) quantities.push_back({suit, count});
  }
  // Negating the count puts long suits first while names still sort upwards: counts 2, 5, 2 become
  // 5, 2, 2. Of equally short suits, the last by name ends up at the back.
  std::ranges::sort(quantities, {}, [](SuitQuantity quantity) {
    return std::pair(-quantity.count, Jorvane::EnumName(quantity.suit));
  });
  return quantities;
}

std::vector<Card> HighestCards(std::span<const Card> cards) {
  std::vector<Card> highest;
  for (Card card : cards) {
    // `highest` holds at most one card per suit. Overwriting it in place keeps the order of first
    // appearance.
    const auto known = std::ranges::find(highest, card.suit, &Card::suit);
    if (known == highest.end()) {
      highest.push_back(card);
    } else if (card.face > known->face) {
      *known = card;
    }
  }
  return highest;
}

CardOutcomes WinningAndLoosingCards(std::span<const Card> validCards,
                                    const TableSlots& playedCards) {
  CardOutcomes outcomes;
  std::vector<Card> trick = CloneAndRemoveNullFromList(playedCards);
  for (Card card : validCards) {
    // Each card is tried on top of the same table cards and taken off again, so no candidate is
    // judged against another.
    trick.push_back(card);
    const bool wins = trick[Rules::WinningCard(trick)] == card;
    (wins ? outcomes.winning : outcomes.losing).push_back(card);
    trick.pop_back();
  }
  return outcomes;
}

std::optional<Card> LowestOrHighestCardFromMostOrLeastOwnedSuit(std::span<const Card> cards,
                                                                bool lowest, bool most,
                                                                bool excludeSpades,
                                                                bool prioritizeSpades) {
  const auto quantities = SuitQuantities(cards, excludeSpades);
  if (quantities.empty()) return std::nullopt;
  if (prioritizeSpades) {
    // Looks through the cards, not the ranking, so the spade counts however long or short its suit
    // is.
    if (const auto spade = ExtremeOfSuit(cards, Suits::Spades, lowest)) return spade;
  }
  return ExtremeOfSuit(cards, (most ? quantities.front() : quantities.back()).suit, lowest);
}

std::optional<Card> LowestOrHighestCardFromMostOrLeastOwnedSuitWithLeastPriorityOfSpades(
    std::span<const Card> cards, bool lowest, bool most) {
  // True for an empty set as well; the ranking is then empty and the answer is none.
  const bool onlySpades = std::ranges::all_of(cards, &Card::IsSpade);
  return LowestOrHighestCardFromMostOrLeastOwnedSuit(cards, lowest, most,
                                                     /*excludeSpades=*/!onlySpades,
                                                     /*prioritizeSpades=*/false);
}

}  // namespace Spades
