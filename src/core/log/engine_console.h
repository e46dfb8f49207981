#pragma once

#include <string>

#include "platform/engine/engine_debug.h"
#include "platform/engine/engine_log.h"
#include "platform/formats/composite_format.h"

// The side of `Debug` that only passes things on to the engine. A message written here comes back
// as an entry of the log while that listens to the engine.
namespace Jorvane::Debug {

inline void LogInfo(const std::string& message) {
  EngineLog::Write(LogType::Log, message);
}
inline void DebugLog(const std::string& message) {
  LogInfo(message);
}
inline void DebugLogWarning(const std::string& message) {
  EngineLog::Write(LogType::Warning, message);
}
inline void DebugLogError(const std::string& message) {
  EngineLog::Write(LogType::Error, message);
}
inline void DebugLogException(const std::exception& exception) {
  EngineLog::WriteException(exception);
}

// The same for several values, written one after the other.
std::string Concatenate(const auto&... values) {
  return (std::string() + ... + FormatArgument(values).ToString());
}
void LogInfoCat(const auto&... values) {
  LogInfo(Concatenate(values...));
}
void LogCat(const auto&... values) {
  LogInfoCat(values...);
}
void LogWarningCat(const auto&... values) {
  DebugLogWarning(Concatenate(values...));
}
void LogErrorCat(const auto&... values) {
  DebugLogError(Concatenate(values...));
}

// Marks what the caller takes for granted. No build checks it.
void Assert(bool /*condition*/, const auto&... /*message*/) {}

inline void Break() {
  EngineDebug::OnBreak.Raise();
}
inline void DebugBreak() {
  Break();
}
inline void ClearDeveloperConsole() {
  EngineDebug::OnClearConsole.Raise();
}
inline bool& developerConsoleVisible = EngineDebug::consoleVisible;

inline void DrawLine(Vec2 start, Vec2 end, Color color = kWhite, float duration = 0,
                     bool depthTest = true) {
  EngineDebug::OnDrawLine.Raise({start, end, color, duration, depthTest});
}
inline void DrawRay(Vec2 start, Vec2 direction, Color color = kWhite, float duration = 0,
                    bool depthTest = true) {
  DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace Jorvane::Debug
