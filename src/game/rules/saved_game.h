#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "game/rules/deck.h"
#include "game/rules/score.h"
#include "game/rules/seat.h"
#include "game/rules/trick.h"
#include "platform/formats/record.h"

namespace Spades {

enum class RoundState : std::int32_t {
  Dealt = 1,
  Bidding = 2,  // The human has been asked to bid, or the round was restarted or redealt.
  Playing = 3,  // From the first trick until the next deal.
};

// A snapshot of a whole game: the content of the file "LastGameState".
struct CurrentGameState {
  std::vector<Seat> players;
  Deck deck;
  int firstPlayerToken = 0;
  int dealerToken = 0;
  int currentPlayerToken = 0;
  TableSlots playedCards;
  ScoreCalculator scoreCalculator;
  int currentBidder = 0;
  RoundState state = RoundState::Dealt;
  bool blindBidEnabled = false;
  std::vector<Trick> trickHistoryList;  // Newest first.
  std::optional<Trick> currentTrick;    // Means nothing before the state is `Playing`.
  float timePassed = 0;  // Seconds of play: since the round began or was continued, and before.
  bool brokenSpades = false;
  std::optional<Card> leadingCard;
  int winningScore = 0;
  // The human has seen the cards that are still to be bid on, so Blind Nil is not offered for them.
  // A file without it reads as false.
  bool skipNilOrNotPopup = false;

  JV_RECORD(CurrentGameState, (players), (deck), (firstPlayerToken), (dealerToken),
            (currentPlayerToken), (playedCards), (scoreCalculator), (currentBidder), (state),
            (blindBidEnabled), (trickHistoryList), (currentTrick), (timePassed), (brokenSpades),
            (leadingCard), (winningScore), (skipNilOrNotPopup));
};

struct ImpossibleGame : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws `ImpossibleGame`, saying why, unless the game can be played on from this snapshot.
void ValidateSavedGame(const CurrentGameState& game);

// Throws `JsonError` or `ImpossibleGame`.
CurrentGameState ParseSavedGame(std::string_view json);

}  // namespace Spades
