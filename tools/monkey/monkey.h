#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <random>
#include <string>

#include "drive/simulation/simulation.h"

namespace Jorvane::monkey {

// Somebody who has never seen a phone: random taps, drags, wheel turns, keys, text, waits, pauses
// and network changes, all drawn from one seed, so that a seed always plays the same run. Most taps
// go to controls within reach, and to those touched least so far, so that it wanders into every
// window rather than drumming on the first screen. Everything stays inside the screen.
//
//   Monkey monkey(simulation, seed);
//   for (long i = 0; i < 1000; ++i) monkey.Act();
class Monkey {
 public:
  Monkey(drive::Simulation& simulation, std::uint64_t seed)
      : simulation_(simulation), random_(seed) {}

  // Each input from now on is also written there, a line of the driver's language for each, so
  // that spades-drive can replay a run with the same seed.
  void RecordTo(std::ostream& script) { script_ = &script; }

  // One input, and the frames it takes.
  void Act();

  // How many different controls it has tapped so far.
  std::size_t ControlsTapped() const { return taps_.size(); }

 private:
  void TapControl();
  void TapAnywhere();
  void Drag();
  void TurnWheel();
  void Type();
  void PressKey();
  void Wait();
  void GoAway();
  void ToggleNetwork();

  // A row of the table, drawn by the rows' weights.
  template <typename Row, std::size_t kRows>
  const Row& Pick(const Row (&rows)[kRows]) {
    int total = 0;
    for (const Row& row : rows) total += row.weight;
    auto pick = static_cast<int>(random_() % static_cast<std::uint64_t>(total));
    for (const Row& row : rows) {
      pick -= row.weight;
      if (pick < 0) return row;
    }
    return rows[kRows - 1];
  }
  Vec2 AnyPoint();
  double Uniform(double low, double high);
  void Record(const std::string& line);
  // The driver's "X Y", whose y runs down the screen.
  static std::string Place(Vec2 point);

  drive::Simulation& simulation_;
  std::mt19937_64 random_;
  // How often each control has been tapped, by its path.
  std::map<std::string, int> taps_;
  std::ostream* script_ = nullptr;
};

}  // namespace Jorvane::monkey
