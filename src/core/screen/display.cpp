/*
 * Classifies the screen from its pixel size, its density and the scale factor, and derives art
 * quality, banner height and device type from that. The scale factor is itself computed from
 * `GetDeviceType`, so that function and the diagonal must keep to pixels and density: asking for
 * the scale factor there would recurse without end.
 */
#include "core/screen/display.h"

#include <algorithm>
#include <cmath>

#include "core/log/engine_console.h"
#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "platform/engine/screen.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::Common {

using enum ScreenQualityVariant;

ScreenQualityVariant GetScreenQualityVariant() {
  const float scale = ScaleFactorManager::scaleFactor();
  return scale <= 1 ? sd : scale >= 3 ? hd : md;
}

ScreenQualityVariant GetAppodealScreenVariant() {
  // A height of 2400 pixels at 480 dpi is 800 dp, so `hd` and a banner of 90 dp; 1920 pixels are
  // 640 dp, so `md` and 50 dp.
  const float heightInDp =
      static_cast<float>(Screen::Height()) / DPIManager::dpi() * DPIManager::REFERENCE_DPI;
  return heightInDp >= 720 ? hd : heightInDp <= 400 ? sd : md;
}

int GetBannerExpectedHeightInDp(bool /*smartBanners*/) {
  return GetAppodealScreenVariant() == hd ? 90 : 50;
}

float GetBannerExpectedHeightInPixels(bool smartBanners) {
  return GetBannerExpectedHeightInDp(smartBanners) * ScaleFactorManager::scaleFactor();
}

float DeviceDiagonalSizeInInches() {
  const int dpi = DPIManager::dpi();
  // Both divisions are between integers and drop the fraction: 1080 by 2400 at 480 dpi counts as 2
  // by 5 inches, about 5.4 across.
  return static_cast<float>(std::hypot(Screen::Width() / dpi, Screen::Height() / dpi));
}

MobileDeviceType GetDeviceType() {
  const auto [shortSide, longSide] = std::minmax({Screen::Width(), Screen::Height()});
  // The second test keeps a large but long screen a phone. 1600 by 2560 at 320 dpi is 5 by 8
  // inches, about 9.4 across, and 2560 is less than 3200, so it is a tablet.
  const bool isTablet = DeviceDiagonalSizeInInches() > 6.5f && longSide < 2 * shortSide;
  return isTablet ? MobileDeviceType::Tablet : MobileDeviceType::Phone;
}

void ModifyScreenOrientation(ScreenOrientationSimple orientationSimple) {
  const bool landscape = orientationSimple == ScreenOrientationSimple::Landscape;
  const sdk::AllowedRotations allowed{
      .portrait = !landscape, .landscapeLeft = landscape, .landscapeRight = landscape};
  sdk::Get<sdk::Device>().SetOrientation(
      landscape ? sdk::ScreenOrientation::LandscapeLeft : sdk::ScreenOrientation::Portrait,
      allowed);
  Debug::LogInfo(CompositeFormat("Orientation: Device type: {0}, {1},{2},{3},{4}", GetDeviceType(),
                                 allowed.landscapeLeft, allowed.landscapeRight, allowed.portrait,
                                 allowed.portraitUpsideDown));
}

AndroidDisplayMetrics DisplayMetricsAndroid() {
  if (sdk::Get<sdk::Device>().Facts().platform != sdk::DevicePlatform::Android) {
    throw std::runtime_error("Call to AndroidDisplayMetrics on unsupported device");
  }
  // The density as the engine reports it; the overrides in `DPIManager` play no part here.
  const float dpi = Screen::Dpi();
  const float density = dpi / DPIManager::REFERENCE_DPI;
  return {density, static_cast<int>(dpi), Screen::Height(), Screen::Width(), density, dpi, dpi};
}

}  // namespace Jorvane::Common
