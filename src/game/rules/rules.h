#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/rules/card.h"
#include "game/rules/trick.h"

// Partnership Spades, as this game plays it.
//
// Four seats in two teams are dealt 13 cards each. From the dealer on, each seat bids the tricks
// it expects to take, and the dealer leads. A seat follows suit if it can and may otherwise play
// anything. The highest spade takes the trick, or else the highest card of the suit led, and its
// seat leads next. Spades may not be led before one has been played ("broken"), unless the hand
// holds nothing else.
//
// A team that takes its two bids together scores 10 for each trick bid and 1 for each trick over
// (a "bag"); a team that falls short loses 10 for each trick bid. Ten bags cost 100. A bid of 0 is
// Nil: 100 for taking no trick, -100 otherwise, and twice that when it is made without looking at
// the hand (Blind Nil). The game ends when a team reaches the winning score or falls to -200.

namespace Spades {

struct TeamScoreData;

class Rules {
 public:
  // The state of the running round. Only the game flow writes it.
  static inline std::optional<Card> leadingCard;
  static inline bool brokenSpades = false;
  static inline int winningScore = 500;

  // The cards of the hand that may be played now, in the hand's order.
  static std::vector<Card> ValidCards(std::span<const Card> playerHand);

  // The index of the card that takes the trick. The cards may come in any order.
  static int WinningCard(std::span<const Card> playedCards);

  static bool CheckIfGameIsOver(int team1Score, int team2Score);

  // A seat's Nil or Blind Nil points, whose kind is noted in the team's last round.
  static int CalculatePointsForPlayer(int bid, int wonTricks, int blindNill, TeamScoreData& team);

  // Fills in the points, the penalty and the total of the team's last round, which is at position
  // `currentRound` and already holds its bids, tricks, bags and Nil points.
  static void CalculatePointsForTeam(TeamScoreData& team, int currentRound);
};

// The cards of the slots that are not empty, in seat order.
std::vector<Card> CloneAndRemoveNullFromList(const TableSlots& list);

}  // namespace Spades
