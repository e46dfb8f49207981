/*
 * Answers reads of remote config from one shared source of texts and converts them to typed
 * values. Typed reads start at `GetRCValue`, which decides between the source's text and a
 * built-in default. Before `SetSource` is called, framework keys still read as their built-in
 * defaults and other keys as empty.
 */
#include "core/remote_config/remote_config.h"

#include <limits>

#include "core/log/debug.h"
#include "platform/formats/strings.h"

namespace Jorvane {
namespace {

RemoteConfig::Source currentSource;

}  // namespace

void RemoteConfig::SetSource(Source source) {
  currentSource = std::move(source);
}

std::string RemoteConfig::GetRCValue(const RCKeyName& rcKey) {
  std::string text = currentSource.text ? currentSource.text(rcKey.text) : "";
  const bool hasDefaults =
      currentSource.text && (!currentSource.hasDefaults || currentSource.hasDefaults());
  // Once the defaults are in, an empty text is a real answer and is not replaced.
  if (!text.empty() || hasDefaults) return text;
  // Only what an earlier launch activated is known yet.
  const std::optional<RCJorvaneInternal> frameworkKey = ParseEnum<RCJorvaneInternal>(rcKey.text);
  // Before that, "RCJV_BONUS_DAILY" gives "20", while a game key does not parse as a framework key
  // and stays empty.
  return frameworkKey ? std::string(GetStringValue(*frameworkKey)) : text;
}

std::string RemoteConfig::GetRCValueStr(const RCKeyName& rcKey, std::string_view fallback) {
  std::string text = GetRCValue(rcKey);
  return text.empty() ? std::string(fallback) : text;
}

template <>
std::optional<bool> RemoteConfig::Convert(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

template <>
std::optional<int> RemoteConfig::Convert(std::string_view text) {
  return ParseInt(text);
}

template <>
std::optional<float> RemoteConfig::Convert(std::string_view text) {
  const std::optional<double> number = ParseDouble(text);
  // Tested before the cast, which is undefined for a number beyond float's range, such as 1e39.
  if (!number || std::abs(*number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*number);
}

void RemoteConfig::ReportMalformed(const RCKeyName& rcKey, const JsonError& error) {
  const JsonError named(fmt::format("{}: {}", rcKey.text, error.what()));
  if (currentSource.logException) return currentSource.logException(named);
  Debug::LogException(named, ExceptionSource::JV);
}

}  // namespace Jorvane
