#include "platform/engine/engine_log.h"

#include <cstdio>

namespace Jorvane::EngineLog {

Event<LogType, const std::string&>& OnMessage() {
  // Never destroyed: a task that dies with a static object may still have a failure to report.
  static auto& event = *new Event<LogType, const std::string&>;
  return event;
}

void Write(LogType type, const std::string& message) {
  const auto print = [](const char* text) { std::fprintf(stderr, "%s\n", text); };
  if (OnMessage().HasListeners()) {
    OnMessage().RaiseCatching([&](const std::exception& error) { print(error.what()); }, type,
                              message);
  } else if (type != LogType::Log) {
    print(message.c_str());
  }
}

void WriteException(const std::exception& error) {
  Write(LogType::Exception, error.what());
}

}  // namespace Jorvane::EngineLog
