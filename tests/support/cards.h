/*
 * Lets tests write cards as short aliases, and makes failed checks print them the same way.
 */
#pragma once

#include <ostream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/rules/deck.h"
#include "platform/formats/strings.h"

namespace Spades {

// CardOf("10S") is the ten of spades.
inline Card CardOf(std::string_view alias) {
  for (Card card : Deck().deck) {
    if (card.Alias() == alias) return card;
  }
  throw std::invalid_argument("No such card: " + std::string(alias));
}

// CardsOf("AS KH 2D")
inline std::vector<Card> CardsOf(std::string_view aliases) {
  std::vector<Card> cards;
  for (const std::string& alias : Jorvane::Split(aliases, ' ')) {
    // Doubled spaces yield empty pieces, which are skipped.
    if (!alias.empty()) cards.push_back(CardOf(alias));
  }
  return cards;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the card's namespace.
inline void PrintTo(Card card, std::ostream* out) {
  *out << card.Alias();
}

}  // namespace Spades
