#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Jorvane::drive {

// What a run of frames cost, in real time.
struct FrameProfile {
  // One for every frame, and one for every frame that was drawn.
  std::vector<float> updateMs;
  std::vector<float> drawMs;
  // The update and the drawing of every frame that was drawn.
  std::vector<float> frameMs;
  int mostDrawCalls = 0;
};

// The sample that this share of them does not exceed; 0 when there are none.
inline double Percentile(std::vector<float> samples, double share) {
  if (samples.empty()) return 0;
  std::ranges::sort(samples);
  return samples[static_cast<std::size_t>(std::ceil(share * samples.size())) - 1];
}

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
