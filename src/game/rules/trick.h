#pragma once

#include <optional>
#include <vector>

#include "game/rules/card.h"
#include "game/rules/seat.h"

namespace Spades {

struct Trick {
  std::vector<Card> playedCards;  // In playing order.
  std::vector<int> playerOrder;   // The seat that played each of them.
  std::optional<Card> leadingCard;
  int firstPLayerToken = 0;
  int dealerToken = 0;
  int winner = kNobody;  // Until the trick is resolved.
  bool brokenSpadesAtTheBeginningOfTrick = false;

  JV_RECORD(Trick, (playedCards), (playerOrder), (leadingCard), (firstPLayerToken), (dealerToken),
            (winner), (brokenSpadesAtTheBeginningOfTrick));
};

// The cards that lie on the table, by seat.
using TableSlots = std::vector<std::optional<Card>>;

}  // namespace Spades
