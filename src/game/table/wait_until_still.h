#pragma once

#include <functional>

#include "platform/engine/task.h"

namespace Spades {

// Looks ten times a second, and ends when nothing `isMoving`. After `limit` seconds it ends anyway,
// so that a card that never stops cannot hold the game up. It is a routine of `owner`.
Jorvane::Task<> WaitUntilStill(Jorvane::Tracked& owner, std::function<bool()> isMoving,
                               float limit);

}  // namespace Spades
