#pragma once

#include "platform/engine/color.h"
#include "platform/engine/event.h"
#include "platform/engine/geometry.h"

// Requests to a host's development tools. The player's host has none, and lets them pass.
namespace Jorvane::EngineDebug {

struct Line {
  Vec2 start;
  Vec2 end;
  Color color = kWhite;
  float duration = 0;  // in seconds; 0 for one frame
  bool depthTest = true;
};

inline Event<> OnBreak;
inline Event<> OnClearConsole;
inline Event<const Line&> OnDrawLine;
inline bool consoleVisible = false;

}  // namespace Jorvane::EngineDebug
