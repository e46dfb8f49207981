#pragma once

#include <vector>

#include "figures/figure_table.h"

namespace Jorvane::figures {

struct Options {
  // How often each program is launched; the median counts.
  int launches = 5;
  // Rounds played with every frame drawn.
  int rounds = 3;
  int games = 50;
  // How long the processor is watched while the app waits for the player.
  double waitSeconds = 10;
};

// Each of these starts the programs it needs, in the real window or in the driver, and gives its
// figures. Progress goes to standard error. They throw `std::runtime_error` when a program fails.

// To a window, to a usable home screen, and the memory that the default window takes.
std::vector<Figure> MeasureLaunches(const Options& options);
// The processor, and what is drawn, while the home screen and the table wait for the player.
std::vector<Figure> MeasureWaiting(const Options& options);
// Frames and updates at the table, and at the changes of scene on the way.
std::vector<Figure> MeasureTable(const Options& options);
// Live objects and memory after one game, and after many.
std::vector<Figure> MeasureManyGames(const Options& options);

}  // namespace Jorvane::figures
