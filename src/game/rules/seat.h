#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/rules/card.h"

namespace Spades {

// Seats are numbered clockwise from the human. Team 0 is seats 0 and 2, team 1 seats 1 and 3.
inline constexpr int kSeats = 4;
inline constexpr int kTeams = 2;
inline constexpr int kHumanSeat = 0;
inline constexpr int kNobody = -1;
inline constexpr int kCardsPerHand = 13;

constexpr int NextSeat(int seat) {
  return (seat + 1) % kSeats;
}
constexpr int PartnerOf(int seat) {
  return (seat + 2) % kSeats;
}
constexpr int TeamOf(int seat) {
  return seat % kTeams;
}

// What one player holds, has promised and has won in a round: the part of a player that is saved.
struct Seat {
  static constexpr int kNoBid = -1;

  int index = 0;
  std::vector<Card> hand;
  int bid = kNoBid;        // 0 is Nil.
  int currentBidsWon = 0;  // Tricks taken.
  std::optional<std::string> name;
  int blindBid = 0;  // 1 for Blind Nil, whatever `bid` holds.

  bool HasBid() const { return bid != kNoBid; }

  void TakeCard(Card card) { hand.push_back(card); }
  void EmptyHand() { hand.clear(); }
  void SortHand();
  // The card's position in the hand, or -1.
  int IndexOfCard(Card lookingForCard) const;

  void WithdrawBid();
  // Readies the seat for a deal.
  void Reset();

  JV_RECORD(Seat, (index), (hand), (bid), (currentBidsWon), (name), (blindBid));
};

}  // namespace Spades
