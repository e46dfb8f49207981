#pragma once

#include <string>

#include "content/localization/localization_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Jorvane {

// Tells the player that something went wrong, with a single OK.
inline void ShowErrorNotice(const std::string& messageKey, ConfirmationCallback onClosed = {}) {
  DialogCanvasController::RequestConfirmationPrompt(
      {.title = JV_LocalizationController::GetString("JV_Generic_Error_Title"),
       .text = JV_LocalizationController::GetString(messageKey),
       .responseCallback = std::move(onClosed)});
}

}  // namespace Jorvane
