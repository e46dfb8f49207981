// The real program in a real window, against a bare SDL window with the same flags and renderer.

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "figures/driver.h"
#include "figures/measurements.h"
#include "figures/process_use.h"
#include "figures/screen_watch.h"
#include "figures/statistics.h"
#include "support/temp_folder.h"

namespace Jorvane::figures {
namespace {

using namespace std::chrono_literals;

// The game's screen is this wide at this density; a smaller window keeps its size in points.
constexpr int kPhoneWidth = 1080, kPhoneDpi = 440;
// The table deals, and the others bid, with pauses between them.
constexpr auto kTableAtRest = 3s;

std::vector<std::string> Game(const TempFolder& data) {
  return {BuiltProgram("spades"), "--data", data.Path()};
}

std::vector<std::string> BareWindow() {
  return {BuiltProgram("bare-window")};
}

// A program with a window, watched from its start until it is asked to end.
class Shown {
 public:
  explicit Shown(std::vector<std::string> command) : program(std::move(command)) {}
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;

  double MillisecondsTo(Ticker::time_point moment) const {
    return std::chrono::duration<double, std::milli>(moment - start).count();
  }

  // Sends SIGTERM, which both programs take as the window's close button.
  void End() {
    program.Signal(SIGTERM);
    if (const int status = program.Finish(); status != 0) {
      throw std::runtime_error(fmt::format("The program ended with status {}", status));
    }
  }

  // Watched first, so that the program's window is seen from its creation.
  ScreenWatch watch;
  const Ticker::time_point start = Ticker::now();
  ChildProcess program;
};

struct Launch {
  double windowMs, usableMs, residentMb;
};

// The first drawing brings the window; the home screen is usable once it has come to rest, as a
// finger needs it to be.
Launch TimeLaunch(std::vector<std::string> command) {
  Shown shown(std::move(command));
  const double windowMs = shown.MillisecondsTo(shown.watch.WaitForDrawing());
  const double usableMs = shown.MillisecondsTo(shown.watch.WaitUntilStill());
  const Launch launch{windowMs, usableMs, ResidentMegabytes(shown.program.Id())};
  shown.End();
  return launch;
}

struct Use {
  double processorPercent;
  int drawings;
};

Use Watch(Shown& shown, double seconds) {
  shown.watch.TakeDrawings();
  const double before = ProcessorSeconds(shown.program.Id());
  const auto start = Ticker::now();
  shown.watch.WatchUntil(
      start + std::chrono::duration_cast<Ticker::duration>(std::chrono::duration<double>(seconds)));
  const double elapsed = std::chrono::duration<double>(Ticker::now() - start).count();
  return {100 * (ProcessorSeconds(shown.program.Id()) - before) / elapsed,
          shown.watch.TakeDrawings()};
}

// Taps a control of the game's window where the driver, on a screen of the same size, finds it.
void Tap(Shown& game, std::string_view control) {
  const auto [width, height] = game.watch.WindowSize();
  const TempFolder data;
  const std::string screen =
      fmt::format("{}x{}@{}", width, height, std::lround(1.0 * kPhoneDpi * width / kPhoneWidth));
  Driver driver({"--data", data.Path(), "--screen", screen});
  driver.Do(fmt::format("until {}", control));
  const auto [x, y] = driver.TapPoint(control);
  ChildProcess click({"xdotool", "mousemove", "--window", game.watch.WindowId(), std::to_string(x),
                      std::to_string(y), "click", "1"});
  if (click.Finish() != 0) throw std::runtime_error("xdotool cannot click");
}

std::vector<Figure> WaitingFigures(std::string_view where, Use ours, Use bare) {
  return {{.name = fmt::format("Waiting {}: processor", where),
           .unit = "%",
           .ours = ours.processorPercent,
           .reference = bare.processorPercent,
           .limit = 1,
           .rule = "of a core"},
          {.name = fmt::format("Waiting {}: drawings", where),
           .ours = static_cast<double>(ours.drawings),
           .reference = static_cast<double>(bare.drawings),
           .limit = 0,
           .rule = "none"}};
}

}  // namespace

// Each launch is a new player's, since a returning player's goes on to the game in progress or the
// walk through the table.
std::vector<Figure> MeasureLaunches(const Options& options) {
  // Once for the caches of the system.
  TimeLaunch(Game(TempFolder()));
  std::vector<double> window;
  std::vector<double> usable;
  std::vector<double> resident;
  std::vector<double> bareWindow;
  std::vector<double> bareResident;
  for (int run = 1; run <= options.launches; ++run) {
    fmt::print(stderr, "Launching, {} of {}\n", run, options.launches);
    const Launch bare = TimeLaunch(BareWindow());
    const Launch ours = TimeLaunch(Game(TempFolder()));
    bareWindow.push_back(bare.windowMs);
    bareResident.push_back(bare.residentMb);
    window.push_back(ours.windowMs);
    usable.push_back(ours.usableMs);
    resident.push_back(ours.residentMb);
  }
  const double bare = Median(bareWindow);
  return {{.name = "Launch to a window",
           .unit = "ms",
           .ours = Median(window),
           .reference = bare,
           .limit = 1.5 * bare,
           .rule = "1.5x reference"},
          {.name = "Launch to a usable home screen",
           .unit = "ms",
           .ours = Median(usable),
           .reference = bare,
           .limit = 4 * bare,
           .rule = "4x reference"},
          {.name = "Memory in the default window",
           .unit = "MB",
           .ours = Median(resident),
           .reference = Median(bareResident),
           .limit = Median(bareResident) + 40,
           .rule = "reference + 40 MB"}};
}

std::vector<Figure> MeasureWaiting(const Options& options) {
  const TempFolder data;

  fmt::print(stderr, "Waiting in a bare window\n");
  Shown bare(BareWindow());
  bare.watch.WaitForDrawing();
  bare.watch.WaitUntilStill();
  const Use bareUse = Watch(bare, options.waitSeconds);
  bare.End();

  fmt::print(stderr, "Waiting at home\n");
  Shown game(Game(data));
  game.watch.WaitForDrawing();
  game.watch.WaitUntilStill();
  const Use home = Watch(game, options.waitSeconds);

  fmt::print(stderr, "Waiting at the table\n");
  Tap(game, "Play");
  game.watch.WaitForDrawing();
  game.watch.WaitUntilStill(kTableAtRest);
  const Use table = Watch(game, options.waitSeconds);
  game.End();

  std::vector<Figure> figures = WaitingFigures("at home", home, bareUse);
  std::ranges::move(WaitingFigures("at the table", table, bareUse), std::back_inserter(figures));
  return figures;
}

}  // namespace Jorvane::figures
