/*
 * Joins the customization to the asset bundles, the adapter and the analytics. The bundle manager
 * asks `ChosenTheme` for the theme of a bundle, changed options and sound reloads go to the
 * adapter, and switches of music, background or pieces are reported with the value chosen.
 */
#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "content/bundles/asset_bundle_manager.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/customization/customization_controller.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

// The themes of the customized bundles are the choices of their categories.
std::optional<std::string> ChosenTheme(const std::string& assetBundleName) {
  // Looked up at each call, so the function can be handed over before there is a configuration.
  // Until then, and for a bundle that is no category, the answer is `nullopt`.
  const auto& config = JV_CustomizationController::instance().Config;
  const CustomizationCategory* category = config ? config->GetCategory(assetBundleName) : nullptr;
  return category ? std::optional(category->LoadValue()) : std::nullopt;
}

void ReportSwitches() {
  using Events = UserDataEvents;
  using Analytics = JV_AnalyticsManager;
  Events::OnMusicChanged.Subscribe([](const CustomizationCategory* music) {
    // The category may be null, and then nothing is reported.
    if (music) Analytics::instance().OnMusicChanged(music->LoadValue());
  });
  Events::OnBackgroundThemeChanged.Subscribe([](const CustomizationCategory* background) {
    if (!background) return;
    // The default variant's name goes along with the choice.
    Analytics::instance().OnBackgroundThemeChanged(background->LoadValue(),
                                                   background->DefaultVariantName);
  });
  Events::OnCustomPiecesThemeChanged.Subscribe([](const CustomizationCategory* pieces) {
    if (!pieces) return;
    Analytics::instance().OnCustomPiecesThemeChanged(pieces->LoadValue(),
                                                     pieces->DefaultVariantName);
  });
}

}  // namespace

void WireCustomization() {
  using Customization = JV_CustomizationController;
  AssetBundleManager::SetThemeSource(ChosenTheme);
  Customization::OnCustomizationOptionModified.Subscribe(JorvaneAdapter::instance(),
                                                         &JorvaneAdapter::OnGameOptionModified);
  Customization::instance().SetSoundBundleReloader(JorvaneAdapter::ReloadSndAssetBundle);
  ReportSwitches();
}

}  // namespace Jorvane
