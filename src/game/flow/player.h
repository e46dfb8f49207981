#pragma once

#include <functional>

#include "game/ai/player_ai.h"
#include "game/rules/seat.h"

namespace Spades {

class Game;

// Shows a computer player the running game, and lends it the app's dice, remote config and log.
class GameAIContext final : public AIContext {
 public:
  explicit GameAIContext(const Game& game) : game_(game) {}

  const Seat& SeatAt(int index) const override;
  const Deck& RoundDeck() const override;
  const TableSlots& Slots() const override;
  int Leader() const override;
  int RandomBelow(int count) override;
  std::vector<int> StrategyChances() const override;
  void Log(const std::string& line) const override;

 private:
  const Game& game_;
};

// A seat in a running game. The computer's seats play at once when asked; the human's hands the
// choice to the table view. The human has an AI too, which gives the hints.
class Player : public Seat {
 public:
  Player(int playerIndex, int AILevel, Game& game);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void SetAILevel(int AILevel) { AI = PlayerAI(AILevel, this, context_); }

  void ChooseBid() { bid = AI.GuessBids(); }
  // Takes the seat's turn.
  void PlayCard();
  // Moves a card from the hand into the trick.
  void CardWasChosen(Card chosenCard);
  // Has the table view report the human's choices to this seat.
  void InitializePlayerHandButtons();

 private:
  Game& game_;
  GameAIContext context_;

 public:
  PlayerAI AI;
  Player* partner = nullptr;
  std::function<void(Card)> playedCallback;
};

}  // namespace Spades
