#pragma once

#include "drive/simulation/simulation.h"

namespace Jorvane::monkey {

// A player who picks the phone up wherever it was left: backs out of whatever is open, reaches the
// table, and plays legal cards until a round's score sheet shows. A round that is over already does
// not count; the next one is played. Throws `std::runtime_error`, saying what stood in the way,
// when that cannot be done.
void FinishARound(drive::Simulation& simulation);

}  // namespace Jorvane::monkey
