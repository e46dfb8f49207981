/*
 * Turns the seats' bids and tricks into team scores and answers who is ahead. `ScoreRound` first
 * appends an empty record to each team, then fills in bids, tricks and Nil points, then derives
 * bags, points and totals. The steps work on the last record and cannot change places: the Nil
 * label needs a record to go into, and the points need the Nil points.
 */
#include "game/rules/score.h"

#include <algorithm>

#include "game/rules/rules.h"

namespace Spades {
namespace {

// Blind or not, a Nil is made or failed.
BonusType KindOf(BonusType type) {
  if (type == BonusType::blindNilBonus) return BonusType::nilBidBonus;
  if (type == BonusType::blindNilFail) return BonusType::nilBidFail;
  return type;
}

}  // namespace

TeamScoreData::TeamScoreData(const Seat& player1, int index1, const Seat& player2, int index2)
    : playersInTeam{{index1, player1.name}, {index2, player2.name}} {}

int TeamScoreData::OverallPoints() const {
  return teamScorePerRound.empty() ? 0 : teamScorePerRound.back().overallPoints;
}

int TeamScoreData::OverallBags() const {
  return teamScorePerRound.empty() ? 0 : teamScorePerRound.back().overallBags;
}

const TeamScorePerRound& TeamScoreData::ReturnLastRoundScore() const {
  // With no rounds, `size() - 1` wraps to a huge index, and `at` throws instead of reading past
  // the end.
  return teamScorePerRound.at(teamScorePerRound.size() - 1);
}

TeamScorePerRound TeamScoreData::ReturnRoundScoreOfIndex(int index) const {
  const bool exists = index >= 0 && index < std::ssize(teamScorePerRound);
  return exists ? teamScorePerRound[index] : TeamScorePerRound{};
}

void TeamScoreData::CalculateOverallScore() {
  const int last = static_cast<int>(teamScorePerRound.size()) - 1;
  TeamScorePerRound& round = teamScorePerRound.back();
  round.bags = std::max(0, round.wonTricks - round.bids);
  // For the first round, index -1 yields an empty record, so the running bags start from 0. They
  // must be set before the call below, which checks them against the limit.
  round.overallBags = ReturnRoundScoreOfIndex(last - 1).overallBags + round.bags;
  Rules::CalculatePointsForTeam(*this, last);
}

void TeamScoreData::AddBonusPenaltyType(BonusType bonus) {
  BonusType& label = teamScorePerRound.back().bonusType;
  if (label == BonusType::none) {
    label = bonus;
  } else {
    // A made Nil plus a made Blind Nil stays `nilBidBonus`; a made and a failed one, or either
    // with a bag penalty, becomes `bonusPenalty`, and further labels leave it so.
    label = KindOf(label) == KindOf(bonus) ? KindOf(bonus) : BonusType::bonusPenalty;
  }
}

void ScoreCalculator::InitializeTeams(std::span<const Seat> players) {
  teams.clear();
  for (int seat = 0; seat < kTeams; ++seat) {
    // Seats 0 and 1 each open a team and bring in their partners, 2 and 3.
    teams.emplace_back(players[seat], seat, players[PartnerOf(seat)], PartnerOf(seat));
  }
}

void ScoreCalculator::ScoreRound(std::span<const Seat> players) {
  ResetTempScore();
  SetPlayerBidsAndTricks(players);
  CalculateOverallScore();
}

void ScoreCalculator::ResetTempScore() {
  for (TeamScoreData& team : teams) team.teamScorePerRound.emplace_back();
}

void ScoreCalculator::SetPlayerBidsAndTricks(std::span<const Seat> players) {
  ++currentRound;
  for (TeamScoreData& team : teams) {
    TeamScorePerRound& round = team.teamScorePerRound.back();
    for (const PlayerScoreData& member : team.playersInTeam) {
      const Seat& seat = players[member.playerIndex];
      round.bids += seat.bid;
      round.wonTricks += seat.currentBidsWon;
      round.nilPoints +=
          Rules::CalculatePointsForPlayer(seat.bid, seat.currentBidsWon, seat.blindBid, team);
    }
  }
}

void ScoreCalculator::CalculateOverallScore() {
  for (TeamScoreData& team : teams) team.CalculateOverallScore();
}

// Removes a record only from a team that has one for the current round; at round 0 the records are
// cleared and the count stays at 0.
void ScoreCalculator::DeleteCurrentScore() {
  for (TeamScoreData& team : teams) {
    auto& rounds = team.teamScorePerRound;
    if (currentRound <= 0) {
      rounds.clear();
    } else if (std::ssize(rounds) >= currentRound) {
      rounds.pop_back();
    }
  }
  if (currentRound > 0) --currentRound;
}

bool ScoreCalculator::IsGameOver() const {
  return Rules::CheckIfGameIsOver(teams[0].OverallPoints(), teams[1].OverallPoints());
}

bool ScoreCalculator::IsRoundWon() const {
  return teams[0].ReturnLastRoundScore().points > teams[1].ReturnLastRoundScore().points;
}

bool ScoreCalculator::IsGameWon() const {
  return teams[0].OverallPoints() > teams[1].OverallPoints();
}

}  // namespace Spades
