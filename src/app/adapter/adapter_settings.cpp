/*
 * Gives the rest of the game static access to settings, versions, remote switches, player data and
 * localized text, by asking the owner of each on every call. The order of the menu buttons is the
 * exception: it is worked out once and kept in the adapter until OnFetchActivated drops it. The
 * other adapter methods also use these accessors to reach preferences and statistics.
 */
#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/game_settings.h"
#include "core/versions/versioning_controller.h"
#include "ui/palette/color_palette.h"
#include "userdata/user_data.h"

namespace Jorvane {

const JV_GameSettings& JorvaneAdapter::gameSettings() {
  return JV_GameSettings::Get();
}

const JV_ColorPalette& JorvaneAdapter::gameColorPalette() {
  return JV_ColorPalette::Get();
}

const JV_RCGameKeysScriptable& JorvaneAdapter::RCGameKeys() {
  return JV_RCGameKeysScriptable::Get();
}

const JV_GameOptionsScriptable& JorvaneAdapter::gameOptions() {
  return JV_GameOptionsScriptable::Get();
}

SemanticVersion JorvaneAdapter::AppVersion() {
  return JV_VersioningController::AppVersion();
}

SemanticVersion JorvaneAdapter::SDKVersion() {
  return JV_VersioningController::SDKVersion();
}

ScreenQualityVariant JorvaneAdapter::screenResolutionVariant() {
  return Common::GetScreenQualityVariant();
}

// Off unless remote config says otherwise, so without a value TryShowDailyBonus gives nothing.
bool JorvaneAdapter::GemEnabled() {
  return RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_GEMS_ENABLED, false);
}

bool JorvaneAdapter::HomeEnabled() {
  return RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_HOME_ENABLED, false);
}

std::string JorvaneAdapter::MainPlayfabGemStore() {
  return RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_PLAYFAB_GEM_STORE_ID);
}

std::string JorvaneAdapter::MainPlayfabCatalog() {
  return RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_PLAYFAB_CATALOG_ID);
}

// Builds the order on first use, taking the remote list if there is one and the settings' own list
// if not. The result refers to the kept copy, so do not hold it across OnFetchActivated, which
// destroys that copy; the next call builds a new one.
const std::vector<JV_MenuButtonEntry>& JorvaneAdapter::menuSceneButtonsOrder() {
  if (!menuSceneButtonsOrder_) {
    menuSceneButtonsOrder_ =
        RemoteConfig::GetRCValueForStruct<std::vector<JV_MenuButtonEntry>>(MENU_SCENE_BUTTONS_ORDER)
            .value_or(gameSettings().mainMenuButtonsOrder);
  }
  return *menuSceneButtonsOrder_;
}

UserPreferences& JorvaneAdapter::userPreferences() {
  return UserData::preferences();
}

UserStatistics& JorvaneAdapter::userStatistics() {
  return UserData::userStats();
}

UserWallet& JorvaneAdapter::wallet() {
  return UserData::wallet();
}

std::string JorvaneAdapter::userDisplayName() {
  return userPreferences().displayNameV2;
}

// Empty when the player has no id yet. The Firestore upload passes this same value along with the
// document.
std::string JorvaneAdapter::userPWKID() {
  return userPreferences().PWKID.value_or("");
}

std::string JorvaneAdapter::GetSGT() {
  return userStatistics().GetSGT();
}

// The constant's own name is the text key, so renaming a constant also changes which text is
// looked up.
std::string JorvaneAdapter::GetString(JV_Localization_Key key,
                                      const std::vector<std::string>& args) {
  return Localized(EnumName(key), args);
}

std::string JorvaneAdapter::Localized(const std::string& key,
                                      const std::vector<std::string>& args) {
  return JV_LocalizationController::GetString(key, args);
}

}  // namespace Jorvane
