/*
 * Waits before it first looks, so a table already still, or a limit of zero, costs one delay too.
 */
#include "game/table/wait_until_still.h"

#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"

namespace Spades {

using namespace Jorvane;

Task<> WaitUntilStill(Tracked& /*owner*/, std::function<bool()> isMoving, float limit) {
  const double deadline = Time::Scaled() + limit;
  do {
    co_await Delay(0.1);
  } while (isMoving() && Time::Scaled() < deadline);
}

}  // namespace Spades
