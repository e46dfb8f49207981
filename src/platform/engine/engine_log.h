#pragma once

#include <exception>
#include <string>

#include "platform/engine/event.h"
#include "platform/formats/enum.h"

namespace Jorvane {

JV_ENUM(LogType, (Error, 0), (Assert, 1), (Warning, 2), (Log, 3), (Exception, 4));

// The engine's own log. Safe from any thread.
namespace EngineLog {

// Raised on the thread that wrote. While nobody listens, errors go to standard error.
Event<LogType, const std::string&>& OnMessage();

void Write(LogType type, const std::string& message);
void WriteException(const std::exception& error);

}  // namespace EngineLog

// Runs app code from the frame loop: what it throws is logged, and the frame goes on. Returns
// whether it ran to its end.
template <typename Action>
bool RunGuarded(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (const std::exception& error) {
    EngineLog::WriteException(error);
    return false;
  }
}

}  // namespace Jorvane
