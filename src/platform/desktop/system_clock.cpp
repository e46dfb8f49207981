/*
 * Reads the system's clock as UTC and looks up the local zone's offset.
 */
#include "platform/desktop/system_clock.h"

#include <chrono>
#include <ctime>

namespace Jorvane::desktop {

DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpoch + std::chrono::floor<TimeSpan>(sinceEpoch), DateTimeKind::Utc};
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
  // Floor, not truncation, so that a moment before 1970 falls in the earlier second.
  const std::time_t moment =
      std::chrono::floor<std::chrono::seconds>(utc.ticks - DateTime::kUnixEpoch).count();
  std::tm local{};
  return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Jorvane::desktop
