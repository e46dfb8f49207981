#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "drive/simulation/simulation.h"
#include "screens/debug/log_text.h"
#include "support/temp_folder.h"
#include "ui/kit/basics.h"

namespace Jorvane {
namespace {

constexpr int kLines = 20'000;

// The console's log on a phone, with 20,000 lines and its end in view.
class LongLog : private TempFolder, public drive::Simulation {
 public:
  LongLog() : Simulation({.dataFolder = Path()}) {
    SceneObject& canvas = kit::ScreenCanvas(SceneObject::World(), "Canvas", kit::Layer::Debug);
    text = LogTextTemplate(kit::Column(canvas, "Page"), "Log");
    for (int i = 0; i < kLines; ++i) Add(i);
    text->Show(buffer);
    SetDrawing(true);
    RunFrames(2);
  }

  void Add(int i) {
    buffer.Append(
        fmt::format("[0.01 : {}.000]: <color=#F8BC04>[GAME] JV_AdController : [Warning]: "
                    "Segment filter number {} is not in the conversion data: </color>",
                    i / 100, i));
  }

  RichLogBuffer buffer;
  Ref<LogText> text;
};

// A new line every frame: it is laid out, and the frame is drawn.
void LogLineAdded(benchmark::State& state) {
  LongLog log;
  int line = kLines;
  for (auto _ : state) {
    log.Add(line++);
    log.text->Show(log.buffer);
    log.GetEngine().Update(drive::Simulation::kFrameSeconds);
    log.GetEngine().DrawIfChanged();
  }
}
BENCHMARK(LogLineAdded)->Unit(benchmark::kMillisecond)->UseRealTime();

// The page opens on a log that grew while it was hidden.
void LogShownAtOnce(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    LongLog log;
    const RichLogBuffer empty;
    log.text->Show(empty);
    log.RunFrames(1);
    state.ResumeTiming();
    log.text->Show(log.buffer);
    log.GetEngine().Update(drive::Simulation::kFrameSeconds);
  }
}
BENCHMARK(LogShownAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace Jorvane
