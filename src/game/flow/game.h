#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/player.h"
#include "game/rules/saved_game.h"
#include "platform/engine/component.h"
#include "platform/engine/task.h"

namespace Spades {

class CheatManager;
class UIManager;

// Runs one game of Spades on the table scene: deal, bidding, thirteen tricks, score sheet, and
// round again. It never waits for two things at once: each step starts the next, after a delay or
// from the callback of one of the table view's animations. It tells the framework how the game is
// going, and keeps a snapshot from which the game can be continued.
class Game : public Jorvane::Component {
 public:
  // The game of the table scene; empty away from the table.
  static inline Jorvane::Ref<Game> Manager;

  Jorvane::Ref<UIManager> uiManager;
  Jorvane::Ref<CheatManager> cheatManager;

  // The table view and the sheets read what follows.

  int AILvl = 3;               // Of the opponents. The human's team plays at the highest level.
  std::deque<Player> players;  // By seat; empty until the game starts or is restored.
  Deck deck;
  int firstPlayerToken = 0;  // The seat that leads the trick in progress.
  int currentPlayerToken = 0;
  int dealerToken = kNobody;
  TableSlots playedCards = TableSlots(kSeats);
  ScoreCalculator scoreCalculator;
  int currentBidder = 0;
  RoundState state = RoundState::Dealt;
  bool skipNilOrNotPopup = false;  // The human has seen these cards, so Blind Nil is not asked.
  bool blindBidEnabled = false;
  std::vector<Trick> trickHistory;    // The resolved tricks of the round, oldest first.
  std::optional<Trick> currentTrick;  // None before the game's first trick.
  double startTimeStamp = 0;
  float duration = 0;  // Carried over from a restored game.
  bool is_continue = false;
  bool canSaveGame = false;
  std::string jsonSavedState;  // The latest snapshot; empty before the first.

  Game();

  // Bidding (game_round.cpp).

  void BiddingSequence();
  // The human's bid has been stored in seat 0.
  void PlayerFinishedBidding();

  // Tricks (game_tricks.cpp).

  void StartNewTrick();
  // Records a card that has left the current seat's hand.
  void HistoryLog(Card playedCard);
  // Puts a recorded card on the table.
  void PlayerPlayedCard(Card playedCard);

  // Between rounds and games (game_round.cpp, game.cpp).

  void RequestStartNewRound();
  // From a score sheet: reports the game first if it is over.
  void RequestStartNewGame();
  void NewGame();
  // The player-facing name of a bonus or penalty; empty for none.
  static std::string GetBonusType(BonusType type);

  // Saving and continuing (game_saving.cpp).

  bool continueLastGame() const;
  // Takes a snapshot, in memory.
  void SaveCurrentState();
  // Writes the latest snapshot to the file, if it may be continued from.
  void SaveCurrentStateOnDevice();
  // A file that is no possible game is set aside, and a new game starts.
  void LoadCurrentState();

  // What the paid cheats do (game_rewind.cpp).

  // Takes back the human's card of the last trick, and all that was played after it.
  void UndoMove();
  // Bids and plays the round again with the same cards.
  void RequestRoundRestart();
  // Bids and plays the round again with new cards.
  void Reshuffle();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

 private:
  using Step = void (Game::*)();

  // game.cpp
  void StartNewGame();
  void SeatPlayers();
  int LevelOf(int seat) const;
  void OnGameOptionModified(const std::string& name);
  void ReportGameIfOver();
  std::vector<Seat> Seats() const;
  Jorvane::Task<> After(float seconds, Step step);
  Jorvane::Task<> AtEndOfFrame(Step step);
  // A callback that takes the step, unless the game has been rewound or left in the meantime.
  std::function<void()> Then(Step step);

  // game_round.cpp
  void StartNewGameSequence();
  void DealCards();
  void ShowDeal();
  void ReportRoundStarted();
  void EndRound();
  void RequestEndAnimation();
  void OnEndAnimationComplete();
  void ShowScoreSheet();
  bool IsRoundOver() const;

  // game_tricks.cpp
  void StartGameSequence();
  void BeginTurn();
  void PlayerPlays();
  void OnCardReachedTable();
  void ResolveTrick();
  void CountTrick(int seat, int change);
  void ClearTable();
  void SetBrokenSpades(bool broken);
  void DisableTurnControls();

  // game_saving.cpp
  static std::optional<CurrentGameState> ReadSavedGame();
  void Restore(CurrentGameState saved);
  void ShowRestoredSeats();
  void ResumeTrick();

  // game_rewind.cpp
  void Interrupt();
  void UndoAnimationFinished();
  void OnRoundRestart();
  void GoBackXTricks(int tricks, bool untilUserTurn);
  void RevertTrick(Trick& trick, bool untilUserTurn);
  void ReopenCurrentTrick();
  void RestartAnimationFinished();
  void ReshuffleAnimationEnded();

  int interruptions_ = 0;
  bool awaitingEndAnimation_ = false;
};

}  // namespace Spades
