#pragma once

namespace Jorvane::ScaleFactorManager {

// Pixels to a point: the density's ratio to the reference one, and 1.4 times that on a tablet.
float CalculateScaleFactor();

inline float scaleFactor() {
  return CalculateScaleFactor();
}

}  // namespace Jorvane::ScaleFactorManager
