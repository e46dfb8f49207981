#pragma once

#include <map>
#include <string>

#include "core/settings/game_settings.h"

namespace Jorvane {

// The default of every key: the framework's with their overrides, the game's, the order of the home
// buttons, and over all of these, where they apply, the conditional overrides. An entry that
// repeats a key, or a conditional one for no known key, is logged as an error and skipped.
std::map<std::string, std::string> GetRCValuesDefaults(const JV_GameSettings& settings,
                                                       const JV_RCGameKeysScriptable& gameKeys,
                                                       bool isConditionalOverrideApplied);

}  // namespace Jorvane
