/*
 * Looks options up by name and reacts when one of them changes. A change enters through
 * OnGameOptionModified, which tells the event's listeners and then lets CheckInternalOptions pass
 * the few options that the framework itself cares about to the preferences or the statistics.
 * Typed reads share one helper, which throws for a missing option, while the two methods that
 * handle changes and reloads catch such errors and log them.
 */
#include <stdexcept>

#include "app/adapter/jorvane_adapter.h"
#include "content/bundles/asset_bundle_manager.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "monetization/customization/customization_controller.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// Null also when no customization config is loaded, so callers need one test for both cases.
const CustomizationCategory* CustomizationCategoryOf(std::string_view name) {
  const auto& config = JV_CustomizationController::instance().Config;
  return config ? config->GetCategory(name) : nullptr;
}

// Throws for an option of another kind as well as for a missing one, because the typed lookup
// gives null for both.
template <typename Option>
auto ValueOf(std::string_view name) {
  const auto* option = JorvaneAdapter::GetOption<Option>(name);
  if (!option) throw std::out_of_range(fmt::format("There is no such option as {}", name));
  return option->LoadValue();
}

}  // namespace

JV_GameOptionAsset* JorvaneAdapter::GetOption(std::string_view name) {
  JV_GameOptionAsset* option = gameOptions().Find(name);
  return option ? option : JV_GameOptionsScriptable::Framework().Find(name);
}

int JorvaneAdapter::GetInt(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableInteger>(key);
}

bool JorvaneAdapter::GetBool(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableBool>(key);
}

std::string JorvaneAdapter::GetStringOnList(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableList>(key);
}

void JorvaneAdapter::OnGameOptionModified(const std::string& optionName) {
  Debug::Log("Option " + optionName + " modified");
  OnGameOptionModifiedEvent.Raise(optionName);
  CheckInternalOptions(optionName);
}

// A name that is a JV_Option never reaches the bundle names below, even when neither inner case
// handles it. An exception is logged here, so whoever reported the change does not see it.
void JorvaneAdapter::CheckInternalOptions(const std::string& optionName) {
  try {
    const JV_GameSettings& settings = gameSettings();
    const CustomizationCategory* category = CustomizationCategoryOf(optionName);
    if (const auto option = ParseEnum<JV_Option>(optionName)) {
      if (option == JV_Option::notificationPreference) {
        // The new value is not passed in with the event; it is read back by name.
        userPreferences().ChangeNotificationPreference(GetStringOnList(optionName));
      } else if (option == JV_Option::sndbackground) {
        userStatistics().OnMusicChanged(category);
      }
    } else if (category && optionName == settings.backgroundBundleName) {
      // The two bundle names come from the game's settings, so they cannot be enum cases like
      // those above.
      userStatistics().OnBackgroundThemeChanged(category);
    } else if (category && optionName == settings.customPiecesBundleName) {
      userStatistics().OnCustomPiecesChanged(category);
    }
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

Task<> JorvaneAdapter::ReloadSndAssetBundle(std::string optionName) {
  try {
    const CustomizationCategory* category = CustomizationCategoryOf(optionName);
    // Thrown only to reach the handler below, so that a wrong name is logged in the same way as a
    // reload that fails.
    if (!category) throw std::invalid_argument("There is no customization category " + optionName);
    co_await AssetBundleManager::ReloadAssetBundleThemeAsync(category->Name, category->LoadValue(),
                                                             false);
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

}  // namespace Jorvane
