#pragma once

#include <array>
#include <string>

#include "platform/formats/enum.h"
#include "platform/formats/record.h"

namespace Spades {

JV_ENUM(Suits, (Diamonds, 1), (Hearts), (Clubs), (Spades));

// A face's number is its strength; the ace is high.
JV_ENUM(Faces, (two, 2), (three), (four), (five), (six), (seven), (eight), (nine), (ten), (J), (Q),
        (K), (A));

// A suit and a face identify a card, so a card is a plain value.
struct Card {
  Faces face = Faces::two;
  Suits suit = Suits::Diamonds;

  bool operator==(const Card&) const = default;

  bool IsSpade() const { return suit == Suits::Spades; }

  // "A of Spades", for the log.
  std::string ToString() const;
  // "10S", "QH": the name of the card's picture in the bundle "cards".
  std::string Alias() const;

  JV_RECORD(Card, (face), (suit));
};

// The order of a hand: diamonds, hearts, clubs, spades, each from low to high.
struct CardsComparer {
  // Negative, zero or positive.
  static int Compare(Card x, Card y);

  bool operator()(Card x, Card y) const { return Compare(x, y) < 0; }
};

// Alphabetical: the order in which the deck remembers suits and the AI counts them.
inline constexpr std::array kSuitsByName{Suits::Clubs, Suits::Diamonds, Suits::Hearts,
                                         Suits::Spades};

}  // namespace Spades
