#include <benchmark/benchmark.h>

#include "drive/simulation/table_player.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card.h"
#include "game/table/cards/ui_card_button.h"
#include "launch/launch.h"
#include "platform/engine/screen.h"
#include "platform/engine/waits.h"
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
  drive::FrameProfile PlayRound() {
    TakeProfile();
    player_.FinishRound();
    return TakeProfile();
  }

  void StartNextRound() { player_.Answer(player_.WaitForPrompt()); }

 private:
  drive::TablePlayer player_{*this};
};

// Batches every frame that has changed, but leaves out the pixels, which without a GPU would take
// minutes for a round.
struct DrawCallCounter : Tracked {
  DrawCallCounter() { Count(); }

  Task<> Count() {
    for (UiSystem ui;; co_await NextFrame()) {
      co_await EndOfFrame();
      if (Screen::TakeRedrawRequest()) most = std::max(most, ui.Draw().size());
    }
  }

  std::size_t most = 0;
};

std::vector<Ref<Component>> CardObjects() {
  std::vector<Ref<Component>> cards;
  for (auto* card : Game::Manager->Object().GetAllInChildren<UICardButton>())
    cards.emplace_back(card);
  for (auto* slot : Game::Manager->Object().GetAllInChildren<UICard>()) cards.emplace_back(slot);
  return cards;
}

// The budgets: an update of 0.5 ms at p99, 40 draw calls, no card object created, and undrawn play
// at 100 times real time.
void WholeRound(benchmark::State& state) {
  App app;
  const auto cardsAtFirst = CardObjects();
  for (auto _ : state) {
    const drive::Stopwatch watch;
    const std::vector<float> updateMs = app.PlayRound().updateMs;
    state.counters["undrawn_speed"] =
        updateMs.size() * App::kFrameSeconds * 1000 / watch.Milliseconds();
    state.counters["update_p99_ms"] = drive::Percentile(updateMs, 0.99);

    app.StartNextRound();
    DrawCallCounter counter;
    app.PlayRound();
    state.counters["draw_calls"] = counter.most;
  }
  state.counters["cards_created"] = std::ranges::count_if(
      CardObjects(), [&](const auto& card) { return std::ranges::count(cardsAtFirst, card) == 0; });
}
BENCHMARK(WholeRound)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace Spades
