/*
 * Settles the density that the rest of the screen code computes with. The first call of `dpi`
 * loads the table of overrides, chooses, and raises the event; later calls return the kept number,
 * even if the screen's height has changed since.
 */
#include "core/screen/dpi_manager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/settings/settings_asset.h"
#include "platform/engine/screen.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

const DPIManager& DPIManager::Instance() {
  static const auto asset = LoadSettingsAsset<DPIManager>("DPIManager");
  return asset;
}

int DPIManager::dpi() {
  static std::optional<int> chosen;
  if (!chosen) {
    const std::string& model = sdk::Get<sdk::Device>().Facts().model;
    // Kept before the event, so that a listener can ask for it.
    chosen = Instance().Choose(model, Screen::Height(), Screen::Dpi());
    DPIChanged.Raise();
  }
  return *chosen;
}

int DPIManager::Choose(std::string_view deviceModel, int screenHeight, float reportedDpi) const {
  int density = static_cast<int>(reportedDpi);
  const auto device = std::ranges::find(CustomDynamicDPIs, deviceModel, &DeviceCustomDPIs::Device);
  if (device != CustomDynamicDPIs.end() && !device->CustomDPIs.empty()) {
    const auto distance = [&](CustomDPI item) {
      return std::abs(item.MaximumHeight - screenHeight);
    };
    // With entries for 1920 and 2400, a height of 2200 takes the second, 200 away against 280. On
    // a tie the first listed wins.
    density = std::ranges::min(device->CustomDPIs, {}, distance).DPI;
  }
  // Callers divide by the result, so it must not be zero, whether reported or listed.
  return density == 0 ? REFERENCE_DPI : density;
}

}  // namespace Jorvane
