/*
 * Builds the map from key to text that is installed as the remote config defaults. The sources are
 * added in order of precedence, and the first to name a key keeps it; the conditional overrides
 * come last and may replace a value but not bring in a key.
 */
#include "engagement/remote_config/remote_config_defaults.h"

#include "core/log/debug.h"

namespace Jorvane {
namespace {

void ReportSkipped(const std::string& key, std::string_view reason) {
  Debug::LogCustomError(fmt::format("The default for \"{}\" is skipped: {}", key, reason),
                        LogCategory::JV_INIT, "JV_RemoteConfigController");
}

}  // namespace

std::map<std::string, std::string> GetRCValuesDefaults(const JV_GameSettings& settings,
                                                       const JV_RCGameKeysScriptable& gameKeys,
                                                       bool isConditionalOverrideApplied) {
  const SdkRemoteConfigOverridesScriptable none;
  const auto overrides = settings.sdkRemoteConfigOverrides.value_or(none);
  const auto conditionals = settings.sdkRemoteConfigConditionals.value_or(none);

  std::map<std::string, std::string> defaults;
  const auto add = [&](const std::string& key, std::string value) {
    // An emplace on a taken key changes nothing and returns false: a game key that equals a
    // framework key is reported, and the framework's value stays.
    if (!defaults.emplace(key, std::move(value)).second) ReportSkipped(key, "it is repeated");
  };
  for (const auto key : EnumValues<RCJorvaneInternal>()) {
    add(EnumName(key), overrides.TryGetRcOverride(key).value_or(std::string(GetStringValue(key))));
  }
  for (const NameValue& entry : gameKeys.gameKeys) add(entry.Key, entry.Value);
  add(std::string(MENU_SCENE_BUTTONS_ORDER), ToJsonText(settings.mainMenuButtonsOrder));

  for (const NameValue& entry : conditionals.rcOverrides) {
    // Tested before the flag, so an unknown key is reported even while the conditional overrides
    // do not apply.
    if (!defaults.contains(entry.Key)) {
      ReportSkipped(entry.Key, "there is no such key");
    } else if (isConditionalOverrideApplied) {
      defaults[entry.Key] = entry.Value;
    }
  }
  return defaults;
}

}  // namespace Jorvane
