/*
 * Sizes a strip to the banner's expected height and writes the screen's metrics on it. The height
 * comes in pixels and is divided by the canvas's scale factor to give canvas units. The strip is
 * refreshed at the start, on updates and when the scale factor changes, while an event of the ad
 * controller switches its image and text.
 */
#include "monetization/ads/banner_background.h"

#include "core/screen/display.h"
#include "core/screen/dpi_manager.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "platform/formats/composite_format.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "ui/layout/fix_scale_factor.h"

namespace Jorvane {
namespace {

float BannerHeightInPixels() {
  return Common::GetBannerExpectedHeightInPixels(JV_AdController::instance().smartBanners());
}

}  // namespace

// The last two values are the banner's height in pixels and in canvas units: 150 pixels at a scale
// factor of 3 give 50.
std::string DescribeScreenMetrics(float canvasScaleFactor) {
  return CompositeFormat("Screen.dpi: {0}/{1}, H:{2} - W:{3} | SF:{4} || Res{5}/{6}:{7}:{8} ",
                         DPIManager::dpi(), Screen::Dpi(), Screen::Height(), Screen::Width(),
                         canvasScaleFactor, EnumName(Common::GetScreenQualityVariant()),
                         EnumName(Common::GetAppodealScreenVariant()), BannerHeightInPixels(),
                         BannerHeightInPixels() / canvasScaleFactor);
}

void BannerBackground::UpdateTextField() {
  Rect().SetSizeDelta({0, BannerHeightInPixels() / canvas->ScaleFactor()});
  txt->SetText(DescribeScreenMetrics(canvas->ScaleFactor()));
}

// Disables the image, not this component, so the subscription stays and the next toggle is heard.
void BannerBackground::OnToggleActiveAds(bool active) {
  Object().Require<Image>().SetEnabled(active);
  txt->Object().SetActive(active);
}

void BannerBackground::OnEnable() {
  JV_AdController::OnToggleActiveAds.Subscribe(*this, &BannerBackground::OnToggleActiveAds);
  // The toggle is subscribed above this return, since it is needed without a FixScaleFactor too.
  if (!fixScaleFactor) return;
  fixScaleFactor->OnScaleFactorChanged.Subscribe(*this, [this](float) { UpdateTextField(); });
}

void BannerBackground::OnDisable() {
  JV_AdController::OnToggleActiveAds.Unsubscribe(*this);
  if (fixScaleFactor) fixScaleFactor->OnScaleFactorChanged.Unsubscribe(*this);
}

}  // namespace Jorvane
