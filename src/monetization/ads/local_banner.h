#pragma once

#include "core/services/scene_singleton.h"

namespace Jorvane {

class FixScaleFactor;

// The strip behind the banner's slot, as tall as the network's banner is expected to be.
class JV_LocalBannerFooter : public Component {
 public:
  void FixDimensions();

  Ref<FixScaleFactor> canvas;

 private:
  void OnEnable() override;
  void OnStart() override { FixDimensions(); }
  void OnDisable() override;
};

// Stands in the banner's slot whenever no network banner covers it.
class JV_LocalBanner : public SoftSceneSingleton<JV_LocalBanner> {
 public:
  // Cross-promotion where that is the fallback, else the static picture.
  void Show();
  void ShowCrossPromotion();
  void ShowStatic();
  // At once, and leaves the strip.
  void Hide();
  void SetBannerBackgroundVisible(bool visible);
  void FixDimensions() { bannerFooter->FixDimensions(); }

  Ref<JV_LocalBannerFooter> bannerFooter;
  Ref<SceneObject> localImage;
};

SceneObject& LocalBannerTemplate(SceneObject& parent);

}  // namespace Jorvane
