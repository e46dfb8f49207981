/*
 * Ties a switch to the ad controller's display flag: the page reads the flag when it starts and
 * whenever it is activated, and writes it when the switch changes.
 */
#include "screens/debug/debug_ads_tab.h"

#include "monetization/ads/ad_controller.h"
#include "screens/debug/debug_controls.h"
#include "ui/kit/choices.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void DebugAdsTab::OnStart() {
  // Set without notice, so that loading the flag does not run the handler and write it back.
  toggleDisplayAds->SetOnWithoutNotice(JV_AdController::DisplayAds());
  toggleDisplayAds->onValueChanged.Subscribe(*this, &DebugAdsTab::onToggleDisplayAds);
}

void DebugAdsTab::OnActivate() {
  toggleDisplayAds->SetOnWithoutNotice(JV_AdController::DisplayAds());
}

void DebugAdsTab::onToggleDisplayAds(bool value) {
  JV_AdController::SetDisplayAds(value);
}

SceneObject& DebugAdsTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = DebugPage(parent, "AdsTab");
  auto& tab = root.Add<DebugAdsTab>();
  tab.titleKey = "JV_Debug_Tab_Ads";

  SceneObject& row = ListRow(root, "DisplayAds");
  Grow(Text(row, "Caption", "JV_Debug_DisplayAds", Type::Body).Object(), Axis::Horizontal);
  tab.toggleDisplayAds = MakeSwitch(row);
  Spring(root);
  return root;
}

}  // namespace Jorvane
