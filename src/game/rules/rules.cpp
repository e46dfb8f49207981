/*
 * Decides which cards may be played, which card takes a trick and what a round is worth. The card
 * decisions read the shared static state, so `leadingCard` and `brokenSpades` must be current
 * before a call. Scoring works on the team's last round record: the seats' Nil points go in first,
 * then the team's total is computed from them.
 */
#include "game/rules/rules.h"

#include <algorithm>

#include "game/rules/score.h"

namespace Spades {
namespace {

constexpr int kLosingScore = -200;
constexpr int kPointsPerTrickBid = 10;
constexpr int kNilPoints = 100;
constexpr int kBlindNilPoints = 200;
constexpr int kBagLimit = 10;
constexpr int kBagPenalty = -100;

// `best` may itself be off suit, since the cards come in any order: with hearts led, 2C, 9H, KH
// and 2S each beat the one before. With no leading card only a spade can beat anything.
bool Beats(Card card, Card best) {
  if (card.IsSpade()) return !best.IsSpade() || card.face > best.face;
  if (!Rules::leadingCard || card.suit != Rules::leadingCard->suit) return false;
  return best.suit == card.suit ? card.face > best.face : !best.IsSpade();
}

}  // namespace

std::vector<Card> Rules::ValidCards(std::span<const Card> playerHand) {
  std::vector<Card> valid;
  std::ranges::copy_if(playerHand, std::back_inserter(valid), [](Card card) {
    return leadingCard ? card.suit == leadingCard->suit : brokenSpades || !card.IsSpade();
  });
  // Nothing matched: the hand is void in the led suit, or holds only spades before they are
  // broken, so every card is allowed.
  if (valid.empty()) valid.assign(playerHand.begin(), playerHand.end());
  return valid;
}

int Rules::WinningCard(std::span<const Card> playedCards) {
  int winner = 0;
  for (int i = 1; i < std::ssize(playedCards); ++i) {
    if (Beats(playedCards[i], playedCards[winner])) winner = i;
  }
  return winner;
}

bool Rules::CheckIfGameIsOver(int team1Score, int team2Score) {
  return std::max(team1Score, team2Score) >= winningScore ||
         std::min(team1Score, team2Score) <= kLosingScore;
}

int Rules::CalculatePointsForPlayer(int bid, int wonTricks, int blindNill, TeamScoreData& team) {
  const bool made = wonTricks == 0;
  if (blindNill >= 1) {
    team.AddBonusPenaltyType(made ? BonusType::blindNilBonus : BonusType::blindNilFail);
    return made ? kBlindNilPoints : -kBlindNilPoints;
  }
  if (bid != 0) return 0;
  team.AddBonusPenaltyType(made ? BonusType::nilBidBonus : BonusType::nilBidFail);
  return made ? kNilPoints : -kNilPoints;
}

void Rules::CalculatePointsForTeam(TeamScoreData& team, int currentRound) {
  TeamScorePerRound& round = team.teamScorePerRound[currentRound];
  // With 5 bid, 7 taken and 9 bags before: 50 + 2 = 52 for the contract, 11 bags drop to 1, and
  // the penalty makes the round -48.
  const int contract = kPointsPerTrickBid * round.bids;
  const int contractPoints = round.wonTricks < round.bids ? -contract : contract + round.bags;

  // Once a round at most: bags that are still over the limit strike again in the next.
  if (round.overallBags >= kBagLimit) {
    team.AddBonusPenaltyType(BonusType::tenBagPenalty);
    round.overallBags -= kBagLimit;
    round.penalty = kBagPenalty;
  }

  round.points = contractPoints + round.ReturnBonusScore();
  round.overallPoints = team.ReturnRoundScoreOfIndex(currentRound - 1).overallPoints + round.points;
}

// Positions no longer match seats: cards at seats 1 and 3 alone come back at 0 and 1.
std::vector<Card> CloneAndRemoveNullFromList(const TableSlots& list) {
  std::vector<Card> cards;
  for (const auto& slot : list) {
    if (slot) cards.push_back(*slot);
  }
  return cards;
}

}  // namespace Spades
