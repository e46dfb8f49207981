#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "support/child_process.h"

struct _XDisplay;

namespace Jorvane::figures {

using Ticker = std::chrono::steady_clock;

// An X server of our own, started unless there is a display already. Every program started while
// it lives shows its windows there.
class Display {
 public:
  Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display();

 private:
  std::unique_ptr<ChildProcess> server_;
  _XDisplay* client_ = nullptr;
};

// Sees, through the X server's damage reports, when the windows of a program draw. Keep it on the
// stack from before the program starts, so that its first window is seen from its creation.
class ScreenWatch {
 public:
  ScreenWatch();
  ~ScreenWatch();

  // Handles what the server has reported until then.
  void WatchUntil(Ticker::time_point deadline);
  // Waits for the first drawing, and gives when it came. Throws after `patience`.
  Ticker::time_point WaitForDrawing(std::chrono::seconds patience = std::chrono::seconds(30));
  // Waits until nothing has been drawn for `quiet`, and gives when the last drawing came. Throws
  // after `patience`.
  Ticker::time_point WaitUntilStill(std::chrono::milliseconds quiet = std::chrono::seconds(1),
                                    std::chrono::seconds patience = std::chrono::seconds(60));

  // The reports of drawing since the watch began, or since the last call.
  int TakeDrawings() { return std::exchange(drawings_, 0); }
  // The id of the window that drew last, for xdotool; empty before.
  std::string WindowId() const;
  // The size of that window in pixels.
  std::pair<int, int> WindowSize() const;

 private:
  struct Connection;

  void Handle();
  // Waits until a report comes or `deadline`, then handles what has come.
  void HandleNext(Ticker::time_point deadline);

  std::unique_ptr<Connection> x_;
  std::optional<Ticker::time_point> lastDrawn_;
  int drawings_ = 0;
};

}  // namespace Jorvane::figures
