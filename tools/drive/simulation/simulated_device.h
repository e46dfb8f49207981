#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/desktop/desktop_device.h"
#include "platform/engine/host.h"

namespace Jorvane::drive {

// A clock that moves only when it is told to.
class SimulatedClock : public Clock {
 public:
  SimulatedClock(DateTime utc, TimeSpan utcOffset) : now_(utc.ticks), utcOffset_(utcOffset) {}

  void Advance(TimeSpan by) { now_ = now_.load() + by; }

  DateTime UtcNow() const override { return {now_, DateTimeKind::Utc}; }
  TimeSpan UtcOffset(DateTime) const override { return utcOffset_; }

 private:
  std::atomic<TimeSpan> now_;
  TimeSpan utcOffset_;
};

// The desktop's device, which keeps what the app hands it instead of passing it on.
class SimulatedDevice : public desktop::DesktopDevice {
 public:
  using DesktopDevice::DesktopDevice;

  bool online = true;
  std::string clipboard;
  std::vector<std::string> openedUrls;

  bool IsNetworkReachable() const override { return online; }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
};

}  // namespace Jorvane::drive
