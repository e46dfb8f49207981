/*
 * Day arithmetic and clamping, done in 64 bits so that extreme inputs cannot wrap.
 */
#include "userdata/counting.h"

#include <algorithm>

#include "core/common/dates.h"
#include "platform/engine/game_time.h"

namespace Jorvane {

int Today() {
  return Common::DaysFromMillenium(Time::Now());
}

bool IsWithinDays(int day, int days) {
  // A future day gives a negative difference and passes too.
  return std::int64_t{Today()} - day <= days;
}

int Saturated(std::int64_t number) {
  return static_cast<int>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

}  // namespace Jorvane
