#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/rules/seat.h"
#include "platform/formats/enum.h"

namespace Spades {

// Labels what a round brought beyond its contract; no points depend on it. `bonusPenalty` stands
// for a mixture.
JV_ENUM(BonusType, (none), (nilBidBonus), (blindNilBonus), (nilBidFail), (blindNilFail),
        (tenBagPenalty), (bonusPenalty));

// One team's score for one round.
struct TeamScorePerRound {
  int bids = 0;
  int wonTricks = 0;  // A Nil seat's tricks count too.
  int bags = 0;
  int points = 0;  // The contract, the penalty and the Nil points together.
  int nilPoints = 0;
  int overallPoints = 0;  // The running total after this round.
  int overallBags = 0;    // The running bags after this round and its penalty.
  int penalty = 0;        // -100 when the tenth bag fell.
  BonusType bonusType = BonusType::none;

  int ReturnBonusScore() const { return penalty + nilPoints; }

  JV_RECORD(TeamScorePerRound, (bids), (wonTricks), (bags), (points), (nilPoints), (overallPoints),
            (overallBags), (penalty), (bonusType));
};

struct PlayerScoreData {
  int playerIndex = 0;
  std::optional<std::string> playerName;

  JV_RECORD(PlayerScoreData, (playerIndex), (playerName));
};

struct TeamScoreData {
  std::vector<TeamScorePerRound> teamScorePerRound;  // Oldest first.
  std::vector<PlayerScoreData> playersInTeam;

  TeamScoreData() = default;
  TeamScoreData(const Seat& player1, int index1, const Seat& player2, int index2);

  // 0 before the first round is scored.
  int OverallPoints() const;
  int OverallBags() const;

  // A round must have been scored.
  const TeamScorePerRound& ReturnLastRoundScore() const;
  // An empty record for a round that does not exist.
  TeamScorePerRound ReturnRoundScoreOfIndex(int index) const;

  // Works out the last round's bags, points and totals from its bids and tricks.
  void CalculateOverallScore();
  // Merges a bonus or penalty into the last round's label.
  void AddBonusPenaltyType(BonusType bonus);

  JV_RECORD(TeamScoreData, (teamScorePerRound), (playersInTeam), (OverallPoints), (OverallBags));
};

// The score of a game. Each team holds one record for every round scored.
struct ScoreCalculator {
  std::vector<TeamScoreData> teams;  // The human's team first.
  int currentRound = 0;              // The number of rounds scored.

  void InitializeTeams(std::span<const Seat> players);

  // Scores a round that has been played out, by the three steps below.
  void ScoreRound(std::span<const Seat> players);
  void ResetTempScore();
  void SetPlayerBidsAndTricks(std::span<const Seat> players);
  void CalculateOverallScore();

  // Takes the last scored round back.
  void DeleteCurrentScore();

  bool IsGameOver() const;
  // Whether the human's team has more points, in the last round or in all. A tie is not a win.
  bool IsRoundWon() const;
  bool IsGameWon() const;

  JV_RECORD(ScoreCalculator, (teams), (currentRound));
};

}  // namespace Spades
