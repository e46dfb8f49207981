#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/engine/engine_log.h"
#include "platform/formats/enum.h"

namespace Jorvane {

JV_ENUM(LogCategory, (APP_INIT, 0), (GDPR, 1), (JV_INIT, 2), (GAME, 3));
JV_ENUM(ExceptionSource, (Unhandled, 0), (JV, 1), (GM, 2));

// "Jorvane::SceneController" and "SceneController".
std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

// Who is logging: a text, `this`, or `LogContext::Of<Type>()`.
struct LogContext {
  LogContext() = default;
  LogContext(std::convertible_to<std::string_view> auto name) : text(std::move(name)) {}
  template <typename T>
    requires std::is_class_v<T>
  LogContext(const T* object) : text(object ? ShortTypeName(typeid(*object)) : "") {}

  template <typename T>
  static LogContext Of() {
    return ShortTypeName(typeid(T));
  }

  std::string text;
};

// A `LogCategory`, or a text of the caller's own.
struct LogCategoryText {
  LogCategoryText() = default;
  LogCategoryText(LogCategory category) : text(EnumName(category)) {}
  LogCategoryText(const std::convertible_to<std::string_view> auto& name) : text(name) {}

  std::string text;
};

// One entry of the log.
struct Log {
  std::string FormattedCategory() const;
  const std::string& FormattedContext() const { return Context; }
  // "[GAME] JV_AnalyticsManager : Idle", without the parts that are empty.
  std::string FormattedMessage() const;
  // A line feed, the time, and the formatted message.
  std::string ToString() const;

  // An error or an exception.
  bool IsFailure() const { return Type == LogType::Error || Type == LogType::Exception; }

  float logTime = 0;  // seconds since logging began
  LogType Type = LogType::Log;
  std::string Message;
  std::string Category;
  std::string Context;
};

}  // namespace Jorvane
