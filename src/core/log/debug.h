#pragma once

#include <atomic>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "platform/engine/event.h"
#include "platform/formats/composite_format.h"

// The one log of the app. Every entry is kept in memory and handed to the listeners on the main
// thread. This run's log file, in the data folder, takes errors and exceptions always, and every
// line during start-up and in debug mode. Safe from any thread.
namespace Jorvane::Debug {

inline Event<const Jorvane::Log&> OnLog;
// Raised on the thread that logged, after the entry has been recorded: for the error reporters.
inline Event<const std::exception&, ExceptionSource> OnExceptionReported;

// Debug mode. The preloader sets the first flag; the debug console sets the others when it asks for
// the list of developer devices, and when that list arrives.
inline std::atomic<bool> isDebugBuild = false;
inline std::atomic<bool> debugManagerPreload = true;
inline std::atomic<bool> IsDeveloperDevice = false;
inline bool IsDebugActive() {
  return isDebugBuild || IsDeveloperDevice;
}

// Lines.
void Log(LogType type, std::string_view message, const LogCategoryText& category = {},
         const LogContext& context = {});
void Log(std::string_view message, const LogContext& context = {});
void LogWarning(std::string_view message, const LogContext& context = {});
void LogError(std::string_view message, const LogContext& context = {});
void LogCustom(std::string_view message, const LogCategoryText& category,
               const LogContext& context = {});
void LogCustomWarning(std::string_view message, const LogCategoryText& category,
                      const LogContext& context = {});
void LogCustomError(std::string_view message, const LogCategoryText& category,
                    const LogContext& context = {});
// Warns of something that is not yet implemented.
void NYI(std::string_view text);

// Lines from composite formats: `LogFormat("Took {0:0.00} s", seconds)`.
void LogFormat(const LogContext& context, std::string_view format, const auto&... arguments) {
  Log(CompositeFormat(format, arguments...), context);
}
void LogWarningFormat(const LogContext& context, std::string_view format,
                      const auto&... arguments) {
  LogWarning(CompositeFormat(format, arguments...), context);
}
void LogErrorFormat(const LogContext& context, std::string_view format, const auto&... arguments) {
  LogError(CompositeFormat(format, arguments...), context);
}
void LogFormat(const std::convertible_to<std::string_view> auto& format, const auto&... arguments) {
  Log(CompositeFormat(format, arguments...));
}
void LogWarningFormat(const std::convertible_to<std::string_view> auto& format,
                      const auto&... arguments) {
  LogWarning(CompositeFormat(format, arguments...));
}
void LogErrorFormat(const std::convertible_to<std::string_view> auto& format,
                    const auto&... arguments) {
  LogError(CompositeFormat(format, arguments...));
}

// Exceptions are recorded, then reported. A fatal one also goes to standard error, and ends the app
// with a failure status when the frame is over.
void LogException(const std::exception& exception, ExceptionSource source);
void LogException(const std::exception& exception, const LogContext& context = {});
void LogCustomException(const std::exception& exception, ExceptionSource source,
                        const LogCategoryText& category, const LogContext& context = {},
                        bool fatal = false);
void LogCustomFatalException(const std::exception& exception, ExceptionSource source,
                             const LogCategoryText& category, const LogContext& context = {});
// A plain line, and no report.
void LogHandledException(const std::exception& exception);

// A copy of the entries so far, from the one at `first` on.
std::vector<Jorvane::Log> Logs(std::size_t first = 0);
// What the entries take on the heap. They are kept for as long as the app runs.
std::size_t LogMemoryBytes();
TimeSpan GetTimeSinceStartup();

// Brings the engine's own messages into this log, or stops doing so.
void ListenToEngineLog(bool listen);
void HandleEngineLog(std::string_view condition, std::string_view stackTrace, LogType type);

// The file is created at the first use of the log, and the log goes on without it if that fails.
std::filesystem::path LogFile();
std::filesystem::path CreateLogFile();
void CloseLogFile();

}  // namespace Jorvane::Debug
