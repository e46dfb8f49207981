#include "core/log/debug.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/formats/date_time_text.h"

namespace Jorvane::Debug {
namespace {

using Entry = Jorvane::Log;

// Texts kept end to end in large blocks that never move, so that the log costs what it holds: a
// string of its own for each text would cost the allocator's overhead besides, and a growing array
// of entries would leave its earlier copies behind as holes in the heap.
class TextStore {
 public:
  std::string_view Keep(std::string_view text) {
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < text.size()) {
      blocks_.emplace_back().reserve(std::max(kBlockSize, text.size()));
    }
    std::string& block = blocks_.back();
    const std::size_t start = block.size();
    block.append(text);  // Within its capacity, so that the texts kept before stay where they are.
    return std::string_view(block).substr(start);
  }

  std::size_t Bytes() const {
    std::size_t bytes = 0;
    for (const std::string& block : blocks_) bytes += block.capacity() + 1;
    return bytes;
  }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{64} * 1024;
  // Adding to its end moves none of its blocks.
  std::deque<std::string> blocks_;
};

// An entry as the journal keeps it. Categories and contexts are a few names said again and again.
struct KeptEntry {
  float logTime;
  LogType type;
  std::string_view message, category, context;

  Entry Restore() const {
    return {logTime, type, std::string(message), std::string(category), std::string(context)};
  }
};

struct Journal {
  void Add(const Entry& entry) {
    records.push_back({entry.logTime, entry.Type, texts.Keep(entry.Message), Name(entry.Category),
                       Name(entry.Context)});
  }

  std::string_view Name(const std::string& name) { return *names.insert(name).first; }

  std::size_t Bytes() const {
    std::size_t bytes = texts.Bytes() + records.size() * sizeof(KeptEntry);
    for (const std::string& name : names) bytes += sizeof(std::string) + name.capacity() + 1;
    return bytes;
  }

  void OpenFile() {
    file = CurrentHost().dataFolder / (FormatDateTime(Time::Now(), "MMddyy_hhmmss") + "-logs.txt");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    writer = std::ofstream(file);
  }

  std::mutex mutex;
  std::optional<DateTime> timeStartup;
  std::deque<KeptEntry> records;
  TextStore texts;
  // Its elements stay where they are.
  std::unordered_set<std::string> names;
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
  journal->Add(entry);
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
  const std::deque<KeptEntry>& records = journal->records;
  std::vector<Entry> entries;
  entries.reserve(records.size() - std::min(first, records.size()));
  for (std::size_t i = first; i < records.size(); ++i) entries.push_back(records[i].Restore());
  return entries;
}

std::size_t LogMemoryBytes() {
  return LockedJournal()->Bytes();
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
