#pragma once

#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

class Toggle;

// The console's page with the switch of the player's ads, which only debug mode may switch on
// again.
class DebugAdsTab : public OverlayTab {
 public:
  void OnActivate() override;
  void onToggleDisplayAds(bool value);

  Ref<Toggle> toggleDisplayAds;

 private:
  void OnStart() override;
};

SceneObject& DebugAdsTabTemplate(SceneObject& parent);

}  // namespace Jorvane
