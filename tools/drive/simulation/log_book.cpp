#include "drive/simulation/log_book.h"

#include <utility>

#include "core/log/debug.h"

namespace Jorvane::drive {

LogBook::LogBook() {
  EngineLog::OnMessage().Subscribe(*this, [this](LogType type, const std::string& message) {
    const std::lock_guard lock(mutex_);
    ReadAppLog();
    lastOfEngine_ = entries_.emplace_back(type, message);
  });
}

std::vector<LogEntry> LogBook::Take() {
  const std::lock_guard lock(mutex_);
  ReadAppLog();
  return std::exchange(entries_, {});
}

void LogBook::ReadAppLog() {
  for (const Log& entry : Debug::Logs(appEntriesRead_)) {
    ++appEntriesRead_;
    const auto original = std::exchange(lastOfEngine_, std::nullopt);
    if (original && entry.Type == original->type && entry.Message.starts_with(original->message)) {
      continue;
    }
    entries_.push_back({entry.Type, entry.FormattedMessage()});
  }
}

}  // namespace Jorvane::drive
