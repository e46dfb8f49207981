#pragma once

#include "core/settings/screen_orientation.h"
#include "platform/formats/record.h"

// What kind of screen this is, and what follows from it.

namespace Jorvane {

// The names are part of the bundles' paths.
JV_ENUM(ScreenQualityVariant, (sd, 0), (md, 1), (hd, 2));
JV_ENUM(MobileDeviceType, (Phone, 0), (Tablet, 1));

struct AndroidDisplayMetrics {
  float density = 0;
  int densityDPI = 0;
  int heightPixels = 0;
  int widthPixels = 0;
  float scaledDensity = 0;
  float xdpi = 0;
  float ydpi = 0;
  JV_RECORD(AndroidDisplayMetrics, (density), (densityDPI), (heightPixels), (widthPixels),
            (scaledDensity), (xdpi), (ydpi));
};

namespace Common {

// The quality of the art to load, by the scale factor.
ScreenQualityVariant GetScreenQualityVariant();
// The size class by which the ad network picks its banner, by the screen's height in dp.
ScreenQualityVariant GetAppodealScreenVariant();
int GetBannerExpectedHeightInDp(bool smartBanners = false);
float GetBannerExpectedHeightInPixels(bool smartBanners = false);

// From each side in whole inches.
float DeviceDiagonalSizeInInches();
MobileDeviceType GetDeviceType();

// Turns the screen, and lets it turn no further than from one landscape side to the other.
void ModifyScreenOrientation(ScreenOrientationSimple orientationSimple);

// Throws `std::runtime_error` on any other platform.
AndroidDisplayMetrics DisplayMetricsAndroid();

}  // namespace Common
}  // namespace Jorvane
