#pragma once

namespace Spades {

// Selects how fast a card object moves, turns and flips.
enum class CardAnimation { Default, DealCards, ReshuffleCards, RearrangeHand, Undo };

}  // namespace Spades
