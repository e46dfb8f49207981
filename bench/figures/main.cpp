// Measures the real app against bare SDL programs in the same run, and prints each figure beside
// its reference and its limit. The window is on the display, or on an X server of its own when
// there is none; the data folders are on the RAM disk.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "figures/measurements.h"
#include "figures/screen_watch.h"

namespace Jorvane::figures {
namespace {

constexpr const char* kRamDisk = "/dev/shm";

std::string LoadAverage() {
  std::string one;
  std::string five;
  std::string fifteen;
  std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

using Measurement = std::vector<Figure> (*)(const Options&);

const std::map<std::string, Measurement> kMeasurements = {{"launch", MeasureLaunches},
                                                          {"waiting", MeasureWaiting},
                                                          {"table", MeasureTable},
                                                          {"games", MeasureManyGames}};

int Measure(const Options& options, std::vector<std::string> chosen) {
  if (std::filesystem::is_directory(kRamDisk)) setenv("TMPDIR", kRamDisk, true);
  setenv("SDL_VIDEODRIVER", "x11", true);
  // A machine with no sound card mixes all the same.
  setenv("SDL_AUDIODRIVER", "dummy", true);
  const Display display;

  if (chosen.empty()) chosen = {"launch", "waiting", "table", "games"};
  const std::string loadBefore = LoadAverage();
  std::vector<Figure> figures;
  bool failed = false;
  for (const std::string& name : chosen) {
    try {
      std::ranges::move(kMeasurements.at(name)(options), std::back_inserter(figures));
    } catch (const std::exception& error) {
      fmt::print(stderr, "Not measured: {}\n", error.what());
      failed = true;
    }
  }

  fmt::print("\n{}\nLoad average before: {}; after: {}\n", FigureTable(figures), loadBefore,
             LoadAverage());
  failed |= !std::ranges::all_of(figures, &Figure::Passes);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace Jorvane::figures

int main(int argc, char** argv) try {
  CLI::App program("Measures the app against bare SDL programs in the same run.", "spades-figures");
  Jorvane::figures::Options options;
  program.add_option("--launches", options.launches, "Launches of each program; the median counts")
      ->check(CLI::PositiveNumber);
  program.add_option("--rounds", options.rounds, "Rounds played with every frame drawn")
      ->check(CLI::PositiveNumber);
  program.add_option("--games", options.games, "Games played for what they leave behind")
      ->check(CLI::Range(2, 1000));
  program.add_option("--wait", options.waitSeconds, "Seconds of waiting for the player")
      ->check(CLI::PositiveNumber);
  std::vector<std::string> chosen;
  program.add_option("measurements", chosen, "Which to take; all by default")
      ->check(CLI::IsMember({"launch", "waiting", "table", "games"}));
  CLI11_PARSE(program, argc, argv);
  return Jorvane::figures::Measure(options, chosen);
} catch (const std::exception& error) {
  fmt::print(stderr, "spades-figures: {}\n", error.what());
  return EXIT_FAILURE;
}
