// Any bytes in "LastGameState" are either refused, or give a game that is saved the same again, and
// that the table takes up where it stood, asking the player for something and saving what it can
// read back.

#include <cstdlib>

#include "drive/simulation/simulation.h"
#include "drive/simulation/table_player.h"
#include "drive/simulation/visible_ui.h"
#include "game/rules/saved_game.h"
#include "launch/launch.h"
#include "platform/formats/files.h"
#include "platform/formats/json.h"
#include "support/temp_folder.h"

namespace Spades {
namespace {

using namespace Jorvane;

void Require(bool holds) {
  if (!holds) std::abort();
}

// The whole app, which can be launched only once in a process. Between inputs it waits on the home
// screen, with a game to continue.
class App : private TempFolder, public drive::Simulation {
 public:
  App() : Simulation({.dataFolder = Path(), .app = AppFacts()}) {
    Launch({});
    RunUntilReachable({"Play"});
  }

  // As a player who continues the game from the home screen. Anything that stops the table, such
  // as a control that never comes within reach, throws and ends the run.
  void Continue(std::string_view saved) {
    if (!drive::FindTapPoint("Continue")) StartAGame();
    WriteFileAtomically(SavedGame(), saved);
    Tap("Continue");
    player_.WaitForPrompt();
    LeaveTable();
    for (const drive::LogEntry& entry : TakeLog()) {
      Require(entry.type == LogType::Warning || entry.type == LogType::Log);
    }
    // A game that has ended leaves nothing to continue.
    if (std::filesystem::exists(SavedGame())) ParseSavedGame(ReadFile(SavedGame()));
  }

 private:
  std::filesystem::path SavedGame() const { return Path() / "LastGameState"; }

  void StartAGame() {
    Tap("Play");
    player_.WaitForPrompt();
    LeaveTable();
  }

  void LeaveTable() {
    RunUntilReachable({"Menu"});
    Tap("Menu");
    RunUntilReachable({"Home"});
    Tap("Home");
    RunUntilReachable({"Play"});
  }

  drive::TablePlayer player_{*this};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CurrentGameState game;
  try {
    game = ParseSavedGame(bytes);
  } catch (const JsonError&) {
    return 0;
  } catch (const ImpossibleGame&) {
    return 0;
  }
  const std::string saved = ToJsonText(game);
  Require(ToJsonText(ParseSavedGame(saved)) == saved);

  static App app;
  app.Continue(bytes);
  return 0;
}

}  // namespace Spades
