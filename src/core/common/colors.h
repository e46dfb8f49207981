#pragma once

#include "platform/engine/color.h"

namespace Jorvane::Common {

// `color1` laid over `color2`. Alpha is blended like the other channels, and nothing is clamped.
constexpr Color ColorBlendOpacity(Color color1, Color color2, float opacity) {
  return color1 * opacity + color2 * (1 - opacity);
}

}  // namespace Jorvane::Common
