#pragma once

#include "drive/simulation/table_player.h"
#include "drive/simulation/visible_ui.h"
#include "game/flow/game.h"
#include "support/engine_fixture.h"

namespace Spades {

// The whole app, in the test's own process, so that a test can both touch the table and look into
// the game. It starts on the home screen.
class TableTest : public Jorvane::EngineTest {
 protected:
  using Prompt = Jorvane::drive::TablePlayer::Prompt;

  // `remoteConfig` is a JSON object of the values that the back end serves besides its own.
  explicit TableTest(const Jorvane::drive::Settings& settings = {},
                     std::string_view remoteConfig = "{}");

  // Waits until a finger can reach the control, and taps it.
  void Press(std::string_view control);
  static bool CanTap(std::string_view control);
  static bool Shows(std::string_view text);

  // Through the side menu, to the home screen.
  void LeaveTable();
  // Leaves, lets `change` edit the saved game, and continues it.
  void Reopen(const std::function<void(CurrentGameState&)>& change = {});

  static Game& game() { return *Game::Manager; }
  static CurrentGameState Snapshot() { return ParseSavedGame(game().jsonSavedState); }
  std::filesystem::path SavedGamePath() const { return DataFolder() / "LastGameState"; }

  static int Gems();
  static void SetGems(int amount);

  Jorvane::drive::TablePlayer player;
};

}  // namespace Spades
