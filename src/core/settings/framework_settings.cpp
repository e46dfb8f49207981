/*
 * Loads the framework's settings on the first `Get` and shares that one constant copy afterwards.
 */
#include "core/settings/framework_settings.h"

#include "core/settings/settings_asset.h"

namespace Jorvane {

const JV_FrameworkSettings& JV_FrameworkSettings::Get() {
  static const auto asset = LoadSettingsAsset<JV_FrameworkSettings>("JV_Settings/Framework");
  return asset;
}

}  // namespace Jorvane
