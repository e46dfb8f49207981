#pragma once

#include "platform/formats/enum.h"

namespace Jorvane {

// The kind of game that a mode starts. Only `VsRobot` adapts the AI level and pays the win bonus.
JV_ENUM(GameStartedType, (Solo, 0), (VsPlayer, 1), (VsRobot, 2), (Online, 3));

}  // namespace Jorvane
