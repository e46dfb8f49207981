/*
 * Gives a card its log text, its picture name and its place in a sorted hand, all from its two
 * enum values.
 */
#include "game/rules/card.h"

namespace Spades {
namespace {

char Letter(Suits suit) {
  switch (suit) {
    case Suits::Diamonds:
      return 'D';
    case Suits::Clubs:
      return 'C';
    case Suits::Spades:
      return 'S';
    default:
      return 'H';
  }
}

}  // namespace

std::string Card::ToString() const {
  return fmt::format("{} of {}", face, suit);
}

std::string Card::Alias() const {
  const std::string rank =
      face > Faces::ten ? Jorvane::EnumName(face) : std::to_string(static_cast<int>(face));
  return rank + Letter(suit);
}

int CardsComparer::Compare(Card x, Card y) {
  // The suit decides first: the ace of diamonds against the two of hearts gives 1 - 2 = -1, so it
  // sorts lower.
  if (x.suit != y.suit) return static_cast<int>(x.suit) - static_cast<int>(y.suit);
  return static_cast<int>(x.face) - static_cast<int>(y.face);
}

}  // namespace Spades
