#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/remote_config/key_name.h"
#include "platform/formats/record.h"

// The settings assets through which a build changes the defaults of remote config.

namespace Jorvane {

struct NameValue {
  std::string Key;
  std::string Value;
  std::string PrettyValue;  // for whoever edits the asset; the app never reads it
  JV_RECORD(NameValue, (Key), (Value), (PrettyValue));
};

// Every key of the game, with its default.
struct JV_RCGameKeysScriptable {
  // "JV_Settings/RCGameKeys".
  static const JV_RCGameKeysScriptable& Get();

  std::vector<NameValue> gameKeys;
  JV_RECORD(JV_RCGameKeysScriptable, (gameKeys));
};

struct SdkRemoteConfigOverridesScriptable {
  // The value of the first entry under `rcKey`.
  std::optional<std::string> TryGetRcOverride(const RCKeyName& rcKey) const;

  std::vector<NameValue> rcOverrides;
  JV_RECORD(SdkRemoteConfigOverridesScriptable, (rcOverrides));
};

// One line of a listing of keys.
struct RC_GameEnum {
  std::string key;
  std::string value;
};

}  // namespace Jorvane
