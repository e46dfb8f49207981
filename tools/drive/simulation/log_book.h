#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine_log.h"

namespace Jorvane::drive {

struct LogEntry {
  LogType type;
  std::string message;
};

// Whether it tells of something gone wrong: an error, a failed assertion or an exception. Unless it
// was expected, that fails a test.
inline bool IsError(const LogEntry& entry) {
  return entry.type != LogType::Log && entry.type != LogType::Warning;
}

// The app's log and the engine's as one, in the order they were written. A message of the engine
// appears once, whether or not the app is copying those into its own log.
class LogBook : public Tracked {
 public:
  LogBook();

  // The entries since the last call.
  std::vector<LogEntry> Take();

 private:
  void ReadAppLog();

  std::mutex mutex_;
  std::vector<LogEntry> entries_;
  std::size_t appEntriesRead_ = 0;
  // The engine's last message, of which the app's next entry may be the copy.
  std::optional<LogEntry> lastOfEngine_;
};

}  // namespace Jorvane::drive
