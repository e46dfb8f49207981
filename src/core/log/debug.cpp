#include "core/log/debug.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/formats/date_time_text.h"

namespace Jorvane::Debug {
namespace {

using Entry = Jorvane::Log;

struct Journal {
  void OpenFile() {
    file = CurrentHost().dataFolder / (FormatDateTime(Time::Now(), "MMddyy_hhmmss") + "-logs.txt");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    writer = std::ofstream(file);
  }

  std::mutex mutex;
  std::optional<DateTime> timeStartup;
  std::vector<Entry> entries;
  std::filesystem::path file;
  std::ofstream writer;
};

// The journal, for as long as this lives. The clock and the data folder are the engine's, so
// logging begins at the first use while the engine runs.
class LockedJournal {
 public:
  LockedJournal() {
    if (journal_.timeStartup || !IsEngineRunning()) return;
    journal_.timeStartup = Time::UtcNow();
    journal_.OpenFile();
  }
  Journal* operator->() const { return &journal_; }

 private:
  static Journal& One() {
    // Never destroyed, so that static objects can log as they go.
    static Journal& one = *new Journal;
    return one;
  }

  Journal& journal_ = One();
  std::scoped_lock<std::mutex> lock_{journal_.mutex};
};

std::atomic<bool> shouldHandleEngineLog = true;
// Learned at the first delivery.
std::atomic<std::thread::id> mainThread;

// For what cannot go into the log without coming round again.
void PrintFailure(const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
}

void DisplayLogOnMainThread(const Entry& entry) {
  // A listener that makes the engine log must not re-enter.
  const bool handled = shouldHandleEngineLog.exchange(false);
  OnLog.RaiseCatching(PrintFailure, entry);
  shouldHandleEngineLog = handled;
  mainThread = std::this_thread::get_id();
}

void TriggerLogEvent(Entry entry) {
  if (!IsEngineRunning()) return;
  if (std::this_thread::get_id() == mainThread.load()) return DisplayLogOnMainThread(entry);
  RunOnMainThread([entry = std::move(entry)] { DisplayLogOnMainThread(entry); });
}

void Record(const Entry& entry) {
  const LockedJournal journal;
  journal->entries.push_back(entry);
  if (journal->writer.is_open() && (entry.IsFailure() || debugManagerPreload || IsDebugActive())) {
    // Flushed, so that a crash loses nothing.
    journal->writer << entry.FormattedMessage() << '\n' << std::flush;
  }
}

}  // namespace

void Log(LogType type, std::string_view message, const LogCategoryText& category,
         const LogContext& context) {
  Entry entry{std::chrono::duration<float>(GetTimeSinceStartup()).count(), type,
              std::string(message), category.text, context.text};
  Record(entry);
  TriggerLogEvent(std::move(entry));
}

void Log(std::string_view message, const LogContext& context) {
  LogCustom(message, {}, context);
}

void LogWarning(std::string_view message, const LogContext& context) {
  LogCustomWarning(message, {}, context);
}

void LogError(std::string_view message, const LogContext& context) {
  LogCustomError(message, {}, context);
}

void LogCustom(std::string_view message, const LogCategoryText& category,
               const LogContext& context) {
  Log(LogType::Log, message, category, context);
}

void LogCustomWarning(std::string_view message, const LogCategoryText& category,
                      const LogContext& context) {
  Log(LogType::Warning, fmt::format("[Warning]: {}", message), category, context);
}

void LogCustomError(std::string_view message, const LogCategoryText& category,
                    const LogContext& context) {
  Log(LogType::Error, fmt::format("[Error]: {}", message), category, context);
}

void NYI(std::string_view text) {
  LogWarning(fmt::format("NYI:{}", text));
}

void LogException(const std::exception& exception, ExceptionSource source) {
  LogCustomException(exception, source, {});
}

void LogException(const std::exception& exception, const LogContext& context) {
  LogCustomException(exception, ExceptionSource::Unhandled, {}, context);
}

void LogCustomException(const std::exception& exception, ExceptionSource source,
                        const LogCategoryText& category, const LogContext& context, bool fatal) {
  Log(LogType::Exception, exception.what(), category, context);
  OnExceptionReported.RaiseCatching(PrintFailure, exception, source);
  if (fatal) {
    PrintFailure(exception);
    Engine::RequestQuit(EXIT_FAILURE);
  }
}

void LogCustomFatalException(const std::exception& exception, ExceptionSource source,
                             const LogCategoryText& category, const LogContext& context) {
  LogCustomException(exception, source, category, context, /*fatal=*/true);
}

void LogHandledException(const std::exception& exception) {
  Log(fmt::format("[Handled exception]{}", exception.what()));
}

std::vector<Entry> Logs(std::size_t first) {
  const LockedJournal journal;
  const std::vector<Entry>& entries = journal->entries;
  return {entries.begin() + static_cast<std::ptrdiff_t>(std::min(first, entries.size())),
          entries.end()};
}

std::size_t LogMemoryBytes() {
  const auto onHeap = [](const std::string& text) {
    return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
  };
  const LockedJournal journal;
  std::size_t bytes = journal->entries.capacity() * sizeof(Entry);
  for (const Entry& entry : journal->entries) {
    bytes += onHeap(entry.Message) + onHeap(entry.Category) + onHeap(entry.Context);
  }
  return bytes;
}

TimeSpan GetTimeSinceStartup() {
  if (!IsEngineRunning()) return {};
  const LockedJournal journal;
  return Time::UtcNow() - journal->timeStartup.value();
}

void ListenToEngineLog(bool listen) {
  struct Hook : Tracked {};
  static Hook hook;
  EngineLog::OnMessage().Unsubscribe(hook);
  if (!listen) return;
  EngineLog::OnMessage().Subscribe(
      hook, [](LogType type, const std::string& message) { HandleEngineLog(message, "", type); });
}

void HandleEngineLog(std::string_view condition, std::string_view stackTrace, LogType type) {
  if (!shouldHandleEngineLog) return;
  const auto traced = [&] { return fmt::format("{} \n ({})", condition, stackTrace); };
  switch (type) {
    case LogType::Warning:
    case LogType::Log:
      return Log(type, condition);
    case LogType::Error:
      return Log(type, traced());
    case LogType::Exception:
      return LogException(std::runtime_error(traced()), ExceptionSource::Unhandled);
    case LogType::Assert:
      return;
  }
}

std::filesystem::path LogFile() {
  return LockedJournal()->file;
}

std::filesystem::path CreateLogFile() {
  const LockedJournal journal;
  journal->OpenFile();
  return journal->file;
}

void CloseLogFile() {
  LockedJournal()->writer.close();
}

}  // namespace Jorvane::Debug
