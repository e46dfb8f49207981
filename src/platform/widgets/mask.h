#pragma once

#include "platform/engine/component.h"

namespace Jorvane {

// While enabled, clips the drawing and the hits of its object's descendants to the object's box.
class Mask : public Component {};

}  // namespace Jorvane
