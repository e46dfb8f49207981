/*
 * Defines the choice between portrait and landscape, numbered 0 and 1.
 */
#pragma once

#include "platform/formats/enum.h"

namespace Jorvane {

JV_ENUM(ScreenOrientationSimple, (Portrait, 0), (Landscape, 1));

}  // namespace Jorvane
