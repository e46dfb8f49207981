#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "game/rules/card.h"

namespace Spades {

// Draws an integer uniformly from 0 to `count` - 1.
using RandomBelow = std::function<int(int count)>;

// The 52 cards of a round, and the memory of which of them are still out.
struct Deck {
  struct ByName {
    bool operator()(Suits a, Suits b) const;
  };

  std::vector<Card> deck;         // The draw pile, top card first.
  std::vector<Card> discardPile;  // What has been dealt, in dealing order.
  int number_of_cards = 52;
  std::vector<Card> playedCards;  // In playing order.
  // The faces of each suit that have not been played to a trick, highest first.
  std::map<Suits, std::vector<Faces>, ByName> notPlayedCards;

  // Full, and in order until it is reset.
  Deck() { PopulateDeck(); }
  explicit Deck(const RandomBelow& random) { Reset(random); }

  // Makes the deck full and shuffled, with nothing played.
  void Reset(const RandomBelow& random);
  void Shuffle(const RandomBelow& random);

  // None when the draw pile is empty.
  std::optional<Card> DealCard();

  void AcknowledgePlayedCard(Card card);
  // Takes a play back.
  void DisAcknowledgePlayedCard(Card card);

  JV_RECORD(Deck, (number_of_cards), (playedCards), (notPlayedCards));

 private:
  void PopulateDeck();
};

}  // namespace Spades
