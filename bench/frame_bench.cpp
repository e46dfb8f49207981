/*
 * Times single frames of one crowded screen, once at rest and once with a cell turning. Both
 * benchmarks build the same screen outside the timed loop and share its measuring loop, so their
 * results differ only by the animation.
 */
#include <benchmark/benchmark.h>

#include "drive/simulation/simulation.h"
#include "platform/engine/tween.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "platform/widgets/selectable.h"
#include "support/temp_folder.h"

namespace Jorvane {
namespace {

// 500 objects, all on screen: a grid of 250 buttons, each with a label.
class BusyScreen : private TempFolder, public drive::Simulation {
 public:
  // The folder is the first base, so it exists before the simulation is given its path and is
  // destroyed after it.
  BusyScreen() : Simulation({.dataFolder = Path()}) {
    SceneObject& root = SceneObject::World().AddChild("Canvas");
    root.Add<Canvas>().SetScaleFactor(2.75f);
    root.Add<GridLayout>(10, Vec2{36, 30}, Vec2{3, 3});
    for (int i = 0; i < 250; ++i) {
      // After the loop this still refers to the last cell, the one that AnimatedFrame turns.
      cell = root.AddChild("Cell");
      cell->Add<Image>(Shape{.radius = 6}, kGrey);
      cell->Add<Button>();
      SceneObject& text = cell->AddChild("Text");
      text.Rect().Fill();
      text.Add<Label>(TextStyle{.alignment = Anchor::Center}, std::to_string(i));
    }
    SetDrawing(true);
    RunFrames(2);
  }

  void Measure(benchmark::State& state) {
    int drawn = 0;
    for (auto _ : state) {
      GetEngine().Update(kFrameSeconds);
      drawn += GetEngine().DrawIfChanged();
    }
    // The sum is divided by the iterations: 500 over 1,000 iterations shows as 0.5. The draw calls
    // below are not averaged.
    state.counters["drawn"] = {static_cast<double>(drawn), benchmark::Counter::kAvgIterations};
    state.counters["draw_calls"] = GetEngine().LastDrawCallCount();
  }

  Ref<SceneObject> cell;
};

// The budget is 50 microseconds, with nothing drawn.
void IdleFrame(benchmark::State& state) {
  BusyScreen().Measure(state);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

// One object turns, so all are drawn.
void AnimatedFrame(benchmark::State& state) {
  BusyScreen screen;
  // Looped because the number of iterations is not known beforehand, and a turn that ended would
  // leave idle frames in the timing.
  tween::Rotate(screen.cell->Rect(), 360, 1).Looped();
  screen.Measure(state);
}
BENCHMARK(AnimatedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Jorvane
