#pragma once

#include <chrono>
#include <vector>

namespace Jorvane::drive {

// What a run of frames cost, in real time.
struct FrameProfile {
  // One for every frame, and one for every frame that was drawn.
  std::vector<float> updateMs;
  std::vector<float> drawMs;
  int mostDrawCalls = 0;
};

class Stopwatch {
 public:
  float Milliseconds() const {
    return std::chrono::duration<float, std::milli>(Ticker::now() - start_).count();
  }

 private:
  using Ticker = std::chrono::steady_clock;

  Ticker::time_point start_ = Ticker::now();
};

}  // namespace Jorvane::drive
