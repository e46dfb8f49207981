/*
 * Builds, shuffles and deals a round's cards and records which faces are still unplayed. Dealing
 * leaves that record alone; acknowledging a play changes it, and taking the play back restores it.
 */
#include "game/rules/deck.h"

#include <algorithm>

namespace Spades {

bool Deck::ByName::operator()(Suits a, Suits b) const {
  return std::ranges::find(kSuitsByName, a) < std::ranges::find(kSuitsByName, b);
}

void Deck::Reset(const RandomBelow& random) {
  *this = Deck();
  Shuffle(random);
}

void Deck::PopulateDeck() {
  const auto faces = Jorvane::EnumValues<Faces>();
  for (Suits suit : Jorvane::EnumValues<Suits>()) {
    for (Faces face : faces) deck.push_back({face, suit});
    notPlayedCards[suit].assign(faces.rbegin(), faces.rend());
  }
}

void Deck::Shuffle(const RandomBelow& random) {
  // Each pass picks one of the first n cards, the last included, and fixes it at position n - 1,
  // so every order is equally likely.
  for (int n = static_cast<int>(deck.size()); n > 1; --n) std::swap(deck[random(n)], deck[n - 1]);
}

std::optional<Card> Deck::DealCard() {
  if (deck.empty()) return std::nullopt;
  discardPile.push_back(deck.front());
  deck.erase(deck.begin());
  return discardPile.back();
}

void Deck::AcknowledgePlayedCard(Card card) {
  playedCards.push_back(card);
  std::erase(notPlayedCards[card.suit], card.face);
}

void Deck::DisAcknowledgePlayedCard(Card card) {
  std::erase(playedCards, card);
  auto& faces = notPlayedCards[card.suit];
  // The face is added unconditionally, so the card must have been acknowledged before; the sort
  // restores the highest-first order.
  faces.push_back(card.face);
  std::ranges::sort(faces, std::greater{});
}

}  // namespace Spades
