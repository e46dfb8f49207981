#pragma once

#include "core/settings/game_started_type.h"

namespace Jorvane {

// The course of a game: its start, each round's start and end, then its completion or its abort.
// Continuing a saved game repeats neither start.
class IJVGameSession {
 public:
  virtual ~IJVGameSession() = default;

  virtual void NewGameStarted(GameStartedType gameType) = 0;
  virtual void NewRoundStarted(GameStartedType gameType, int AILevel) = 0;
  virtual void RoundCompleted(GameStartedType gameType, bool won) = 0;
  virtual void GameCompleted(GameStartedType gameType, int gameModeIndex, int score,
                             int durationSeconds, bool won) = 0;
  virtual void GameAborted() = 0;
};

}  // namespace Jorvane
