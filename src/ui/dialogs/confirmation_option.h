#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/settings/ab_address.h"
#include "platform/formats/enum.h"

namespace Jorvane {

// A request combines these to choose its buttons; a single one is the player's answer.
JV_ENUM(ConfirmationOption, (Accept, 1), (Decline, 2), (OK, 4), (Continue, 8), (Yes, 16), (No, 32),
        (Retry, 64), (Later, 128), (Cancel, 256), (Close, 512), (Collect, 1024), (SetupNow, 2048),
        (None, 8192));
constexpr bool IsFlagSet(ConfirmationOption) {
  return true;
}

// Called once. Leaving a dialog by its close button or its backdrop answers `Cancel`.
using ConfirmationCallback = std::function<void(ConfirmationOption)>;

// One question or notice. Its texts are shown as they are given.
struct ConfirmationRequest {
  std::string title;
  std::string text;
  std::optional<ABAddress> imgPath;
  ConfirmationOption confOptions = ConfirmationOption::OK;
  ConfirmationCallback responseCallback;
  ConfirmationOption highlightedButton = ConfirmationOption::None;
  bool smallPopup = false;
  // How the highlighted button stands out: by turning green, or by being the only filled one.
  bool applyDefaultColor = true;
  bool applyDefaultPlainButtons = false;
};

}  // namespace Jorvane
