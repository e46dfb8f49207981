#pragma once

#include <random>
#include <string>
#include <vector>

#include "drive/simulation/simulation.h"
#include "platform/formats/enum.h"

namespace Jorvane::drive {

// What the table is waiting for.
JV_ENUM(TablePrompt, (BlindNil), (Bid), (Card), (RoundOver), (GameOver));

// Somebody who plays at the card table, badly, by looking at the screen and touching it. Every call
// throws `std::runtime_error`, naming what is within reach, when the table stops asking.
//
//   TablePlayer player(simulation);
//   simulation.Tap("Play");
//   player.PlayCards(3);
//   player.FinishRound();
//   simulation.Tap("NextRound");
class TablePlayer {
 public:
  using Prompt = TablePrompt;

  explicit TablePlayer(Simulation& simulation, unsigned seed = 1)
      : simulation_(simulation), random_(seed) {}

  int bid = 3;
  // Tapped whenever they turn up while the player waits.
  std::vector<std::string> interruptions{"CloseAd"};

  // Lets time pass until the table asks for something and has come to rest.
  Prompt WaitForPrompt();
  // Looks at the cards; bids; plays a card, by a tap or a drag; goes on to the next round or game.
  void Answer(Prompt prompt);

  // Answers all other prompts until this one is showing.
  void PlayUntil(Prompt wanted);
  // Plays that many cards, bidding first if need be, and waits for the next prompt.
  Prompt PlayCards(int count);
  // Plays until a score sheet shows, and says which.
  Prompt FinishRound();

  // The aliases of the cards that may be played now.
  static std::vector<std::string> PlayableCards();

 private:
  void PlayCard();

  Simulation& simulation_;
  std::mt19937 random_;
};

}  // namespace Jorvane::drive
