/*
 * Loads the game's remote-config keys once and looks up overrides by key.
 */
#include "core/settings/remote_config_settings.h"

#include <algorithm>

#include "core/settings/settings_asset.h"

namespace Jorvane {

const JV_RCGameKeysScriptable& JV_RCGameKeysScriptable::Get() {
  static const auto asset = LoadSettingsAsset<JV_RCGameKeysScriptable>("JV_Settings/RCGameKeys");
  return asset;
}

std::optional<std::string> SdkRemoteConfigOverridesScriptable::TryGetRcOverride(
    const RCKeyName& rcKey) const {
  // A linear search. An entry with an empty value still counts as an override; only an absent key
  // gives `nullopt`.
  const auto entry = std::ranges::find(rcOverrides, rcKey.text, &NameValue::Key);
  return entry == rcOverrides.end() ? std::nullopt : std::optional(entry->Value);
}

}  // namespace Jorvane
