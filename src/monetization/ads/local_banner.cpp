/*
 * Fills the banner's place with cross-promotion or a static picture, on a strip as tall as the
 * network's banner should be. The picture and the promoted banners are built inside that strip.
 * Show() and Hide() change only the content, and SetBannerBackgroundVisible() the strip, so a
 * caller needs both to make the slot appear or vanish.
 */
#include "monetization/ads/local_banner.h"

#include "core/screen/display.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/ads/placeholder_art.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "monetization/cross_promotion/promoted_banner.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "ui/kit/kit.h"
#include "ui/layout/fix_scale_factor.h"

namespace Jorvane {

void JV_LocalBannerFooter::FixDimensions() {
  constexpr float kOverlapOffAndroid = 1.01875f;
  const bool isAndroid = sdk::Get<sdk::Device>().Facts().platform == sdk::DevicePlatform::Android;
  const float height =
      Common::GetBannerExpectedHeightInDp(JV_AdController::instance().smartBanners());
  // An expected height of 50 stays 50 on Android and becomes 50.9375 elsewhere.
  Rect().SetHeight(isAndroid ? height : height * kOverlapOffAndroid);
}

void JV_LocalBannerFooter::OnEnable() {
  canvas->OnScaleFactorChanged.Subscribe(*this, [this](float) { FixDimensions(); });
}

void JV_LocalBannerFooter::OnDisable() {
  // Tested here because the canvas may already be gone, while OnEnable() needs it to be set.
  if (canvas) canvas->OnScaleFactorChanged.Unsubscribe(*this);
}

void JV_LocalBanner::Show() {
  JV_CrossPromotionController::instance().adsConfig.BannerFallback ? ShowCrossPromotion()
                                                                   : ShowStatic();
}

void JV_LocalBanner::ShowCrossPromotion() {
  JV_CrossPromotionBannerController::instance()->Show();
}

void JV_LocalBanner::ShowStatic() {
  // The size is brought up to date before the picture appears.
  FixDimensions();
  localImage->SetActive(true);
}

// Hides both kinds of content, so callers need not know which one was showing.
void JV_LocalBanner::Hide() {
  JV_CrossPromotionBannerController::instance()->Hide();
  localImage->SetActive(false);
}

void JV_LocalBanner::SetBannerBackgroundVisible(bool visible) {
  bannerFooter->Object().SetActive(visible);
}

SceneObject& LocalBannerTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = ScreenCanvas(parent, "LocalBanner", Layer::Banner);
  auto& banner = root.Add<JV_LocalBanner>();

  SceneObject& strip = root.AddChild("Footer");
  strip.Rect().Dock(Anchor::Bottom, 0, {.bottom = UnsafeBottom()});
  // Inactive before the footer is added, so that its OnEnable() does not run until `canvas` is set
  // below.
  strip.SetActive(false);
  banner.bannerFooter = strip.Add<JV_LocalBannerFooter>();
  banner.bannerFooter->canvas = root.Require<FixScaleFactor>();
  // It goes on down, through the unsafe band.
  Box(strip, "Back", Color::Hex(0x0D0B1A)).Rect().Fill({.bottom = -UnsafeBottom()});
  Box(strip, "Edge", Ink::OnDark.Faded(0.08f)).Rect().Dock(Anchor::Top, 1);

  banner.localImage = BannerPlaceholderArt(strip);
  banner.localImage->SetActive(false);
  PromotedBannersTemplate(strip);
  return root;
}

}  // namespace Jorvane
