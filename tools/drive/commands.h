#pragma once

#include <string>
#include <string_view>

#include "drive/simulation/simulation.h"

namespace Jorvane::drive {

// The driver's language.
class Commands {
 public:
  explicit Commands(Simulation& simulation) : simulation_(simulation) {}

  // Carries out one line, and answers with one line of JSON. A malformed command does nothing.
  std::string Answer(std::string_view line);
  bool HasQuit() const { return hasQuit_; }

 private:
  Simulation& simulation_;
  bool hasQuit_ = false;
};

}  // namespace Jorvane::drive
