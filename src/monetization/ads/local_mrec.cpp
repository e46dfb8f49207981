/*
 * Shows cross-promotion or a static picture where the MREC would be. Each way of showing first
 * converts the requested position to canvas units and keeps it in mrecPosition, which then places
 * the content. The static picture is also rescaled each time it is shown.
 */
#include "monetization/ads/local_mrec.h"

#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "monetization/ads/placeholder_art.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "monetization/cross_promotion/promoted_mrec.h"
#include "platform/sdk/appodeal.h"
#include "platform/widgets/canvas.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void JV_LocalMREC::Show(int bannerHorizontalCenter, int yPosition) {
  if (JV_CrossPromotionController::instance().adsConfig.MrecFallback) {
    ShowCrossPromotion(bannerHorizontalCenter, yPosition);
  } else {
    ShowStatic(bannerHorizontalCenter, yPosition);
  }
}

void JV_LocalMREC::ShowCrossPromotion(int bannerHorizontalCenter, int yPosition) {
  RefreshMrecPosition(bannerHorizontalCenter, yPosition);
  JV_CrossPromotionMrecController::instance()->Show(mrecPosition);
}

void JV_LocalMREC::ShowStatic(int bannerHorizontalCenter, int yPosition) {
  RefreshMrecPosition(bannerHorizontalCenter, yPosition);
  FixDimensions();
  imgMrec->Rect().SetAnchoredPosition(mrecPosition);
  imgMrec->SetActive(true);
}

// Hides both kinds, whichever was showing.
void JV_LocalMREC::Hide() {
  JV_CrossPromotionMrecController::instance()->Hide();
  imgMrec->SetActive(false);
}

// The horizontal offset goes from dp to pixels first, while yPosition is in pixels already. The
// minus sign turns a distance below the top into an upward axis: 0 and 300 at a scale factor of 2
// give (0, -150).
void JV_LocalMREC::RefreshMrecPosition(int bannerHorizontalCenter, int yPosition) {
  mrecPosition =
      Vec2{DPIManager::DPI_Ratio() * bannerHorizontalCenter, -static_cast<float>(yPosition)} /
      ScaleFactorManager::scaleFactor();
}

// The picture is laid out in dp, which on a tablet are smaller than the canvas's points.
void JV_LocalMREC::FixDimensions() {
  // A ratio of 2 on a canvas factor of 2.5 scales the picture to 0.8.
  imgMrec->Rect().SetScale(DPIManager::DPI_Ratio() / canvas->ScaleFactor());
}

SceneObject& LocalMrecTemplate(SceneObject& parent) {
  SceneObject& root = kit::ScreenCanvas(parent, "LocalMrec", kit::Layer::Ads);
  auto& mrec = root.Add<JV_LocalMREC>();
  mrec.canvas = root.Require<Canvas>();
  mrec.imgMrec = MrecPlaceholderArt(root);
  // Anchored at the top, to match the origin that mrecPosition counts from.
  mrec.imgMrec->Rect().Place(Anchor::Top, {}, sdk::Appodeal::kMrecSize);
  mrec.imgMrec->SetActive(false);
  PromotedMrecsTemplate(root);
  return root;
}

}  // namespace Jorvane
