/*
 * Turns the density ratio into the scale factor, with whole steps on iPhones and an enlargement on
 * tablets.
 */
#include "core/screen/scale_factor_manager.h"

#include <cmath>

#include "core/screen/display.h"
#include "core/screen/dpi_manager.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::ScaleFactorManager {

float CalculateScaleFactor() {
  constexpr float kTabletEnlargement = 1.4f;

  float ratio = DPIManager::DPI_Ratio();
  if (sdk::Get<sdk::Device>().Facts().platform == sdk::DevicePlatform::IPhone && ratio >= 1) {
    // At 460 dpi the ratio is 2.875 and becomes 3. Ratios below 1 stay as they are.
    ratio = std::ceil(ratio);
  }
  return Common::GetDeviceType() == MobileDeviceType::Tablet ? ratio * kTabletEnlargement : ratio;
}

}  // namespace Jorvane::ScaleFactorManager
