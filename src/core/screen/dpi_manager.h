#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/event.h"
#include "platform/formats/record.h"

namespace Jorvane {

struct CustomDPI {
  int MaximumHeight = 0;  // the screen height, in pixels, that this density is meant for
  int DPI = 0;
  JV_RECORD(CustomDPI, (MaximumHeight), (DPI));
};

// The densities to use on a device model that misreports its own.
struct DeviceCustomDPIs {
  std::string Device;
  std::vector<CustomDPI> CustomDPIs;
  JV_RECORD(DeviceCustomDPIs, (Device), (CustomDPIs));
};

// The settings asset "DPIManager", and the screen density that follows from it.
struct DPIManager {
  static constexpr int REFERENCE_DPI = 160;

  // Raised once, when the density is first asked for.
  static inline Event<> DPIChanged;

  static const DPIManager& Instance();

  // Chosen at the first call, and kept for the run.
  static int dpi();
  static float DPI_Ratio() { return static_cast<float>(dpi()) / REFERENCE_DPI; }
  static int IOSDecimalDPI() { return 0; }

  // The model's override for the nearest height, else the reported density, else the reference one.
  int Choose(std::string_view deviceModel, int screenHeight, float reportedDpi) const;

  std::vector<DeviceCustomDPIs> CustomDynamicDPIs;
  JV_RECORD(DPIManager, (CustomDynamicDPIs));
};

}  // namespace Jorvane
