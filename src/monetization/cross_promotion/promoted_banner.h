/*
 * Declares the banner view and the rotation that creates it. The template fills the view's three
 * references, and one SetupBanner call then sets them from the config and connects the button.
 */
#pragma once

#include "monetization/cross_promotion/rotation.h"

namespace Jorvane {

class LocalizedText;

class JV_CrossPromotionBanner : public PromotionView {
 public:
  void SetupBanner(const CrossPromotionAppBannerConfig& app);
  void SetupBanner(const CrossPromotionFeatureBannerConfig& feature);

  Ref<Image> Background;
  Ref<JV_DynamicImage> Icon;
  Ref<LocalizedText> Title;

 private:
  void SetupLook(const CrossPromotionBannerConfig& config);
};

class JV_CrossPromotionBannerController final
    : public PromotionRotation<JV_CrossPromotionBannerController, PromotedBanner> {
 public:
  void Show() { ShowNext(); }

  // Needed before the first Show, since CreateView instantiates it for every item.
  Template bannerTemplate;

 private:
  std::vector<PromotedBanner> Items() const override;
  int Duration() const override;
  PromotionView& CreateView(const PromotedBanner& item) override;
};

// The controller, filling the banner's slot.
SceneObject& PromotedBannersTemplate(SceneObject& slot);

}  // namespace Jorvane
