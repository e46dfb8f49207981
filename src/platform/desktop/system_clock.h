/*
 * Declares the clock that reads the machine's own time and zone.
 */
#pragma once

#include "platform/engine/host.h"

namespace Jorvane::desktop {

class SystemClock : public Clock {
 public:
  DateTime UtcNow() const override;
  TimeSpan UtcOffset(DateTime utc) const override;
};

}  // namespace Jorvane::desktop
