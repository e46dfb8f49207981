#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/remote_config/key_name.h"

namespace Jorvane {

// The typed reads of remote config, for every floor. `JV_RemoteConfigController` inherits them, and
// hands in the texts when it is created. Services that start before it has installed the defaults
// read too: until then a framework key that has no value yet reads as its built-in default, as it
// will once they are in, and a game key gives the fallback.
//
// Nothing is cached, no read fails, and numbers read the same in every locale.
class RemoteConfig {
 public:
  struct Source {
    // The activated value, else the default; empty for an unknown key.
    std::function<std::string(const std::string& key)> text;
    // Hears of values that are not the JSON expected. Optional.
    std::function<void(const std::exception&)> logException;
    // Whether `text` has the defaults yet. None: it has them from the start.
    std::function<bool()> hasDefaults;
  };
  static void SetSource(Source source);

  static std::string GetRCValue(const RCKeyName& rcKey);
  static std::string GetRCValueStr(const RCKeyName& rcKey, std::string_view fallback = "");

  // For bool, int and float.
  template <typename M>
  static M GetRCValueForGeneric(const RCKeyName& rcKey, M fallback) {
    return Convert<M>(GetRCValue(rcKey)).value_or(fallback);
  }

  // JSON read into a new record: a member that the text lacks has the record's own default.
  template <typename M>
  static M GetRCValueForObject(const RCKeyName& rcKey, M fallback = {}) {
    return ReadJson<M>(rcKey, std::move(fallback));
  }

  // JSON read into a list or map. The text "null" gives none.
  template <typename M>
  static std::optional<M> GetRCValueForStruct(const RCKeyName& rcKey,
                                              std::optional<M> fallback = {}) {
    return ReadJson<std::optional<M>>(rcKey, std::move(fallback));
  }

  // A value's text as a bool ("true" or "false" in any case), an int or a float.
  template <typename M>
  static std::optional<M> Convert(std::string_view text);

 private:
  template <typename M>
  static M ReadJson(const RCKeyName& rcKey, M fallback) {
    const std::string text = GetRCValue(rcKey);
    if (text.empty()) return fallback;
    try {
      return FromJsonText<M>(text);
    } catch (const JsonError& error) {
      ReportMalformed(rcKey, error);
      return fallback;
    }
  }

  static void ReportMalformed(const RCKeyName& rcKey, const JsonError& error);
};

template <>
std::optional<bool> RemoteConfig::Convert(std::string_view text);
template <>
std::optional<int> RemoteConfig::Convert(std::string_view text);
template <>
std::optional<float> RemoteConfig::Convert(std::string_view text);

}  // namespace Jorvane
