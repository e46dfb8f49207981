#include <benchmark/benchmark.h>

#include "drive/simulation/table_player.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card.h"
#include "game/table/cards/ui_card_button.h"
#include "launch/launch.h"
#include "support/temp_folder.h"

namespace Spades {
namespace {

using namespace Jorvane;

// The whole app at 1080x2340. It can be launched only once in a process.
class App : private TempFolder, public drive::Simulation {
 public:
  App() : Simulation({.dataFolder = Path(), .app = AppFacts()}) {
    Launch({});
    RunUntilReachable({"Play"});
    Tap("Play");
    RunUntil([] { return static_cast<bool>(Game::Manager); });
  }

  // From the deal to the score sheet.
  drive::FrameProfile PlayRound(bool drawn) {
    SetDrawing(drawn);
    TakeProfile();
    player_.FinishRound();
    return TakeProfile();
  }

  void StartNextRound() { player_.Answer(player_.WaitForPrompt()); }

 private:
  drive::TablePlayer player_{*this};
};

std::vector<Ref<Component>> CardObjects() {
  std::vector<Ref<Component>> cards;
  for (auto* card : Game::Manager->Object().GetAllInChildren<UICardButton>()) cards.push_back(card);
  for (auto* slot : Game::Manager->Object().GetAllInChildren<UICard>()) cards.push_back(slot);
  return cards;
}

// The budgets: an update of 0.5 ms at p99, 40 draw calls, no card object created, and undrawn play
// at 100 times real time.
void WholeRound(benchmark::State& state) {
  App app;
  const auto cardsAtFirst = CardObjects();
  for (auto _ : state) {
    const drive::FrameProfile drawn = app.PlayRound(/*drawn=*/true);
    state.counters["update_p99_ms"] = drive::Percentile(drawn.updateMs, 0.99);
    state.counters["draw_p99_ms"] = drive::Percentile(drawn.drawMs, 0.99);
    state.counters["draw_calls"] = drawn.mostDrawCalls;
    state.counters["drawn_share"] = 1.0 * drawn.drawMs.size() / drawn.updateMs.size();

    app.StartNextRound();
    const drive::Stopwatch watch;
    const double seconds = app.PlayRound(/*drawn=*/false).updateMs.size() * App::kFrameSeconds;
    state.counters["undrawn_speed"] = seconds * 1000 / watch.Milliseconds();
  }
  state.counters["cards_created"] = std::ranges::count_if(
      CardObjects(), [&](const auto& card) { return std::ranges::count(cardsAtFirst, card) == 0; });
}
BENCHMARK(WholeRound)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Spades
