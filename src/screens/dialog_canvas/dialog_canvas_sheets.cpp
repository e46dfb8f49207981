#include "content/localization/localization_controller.h"
#include "screens/dialog_canvas/dialog_canvas.h"

namespace Jorvane {

void DialogCanvas::ServeSheets() {
  Serve(RaiseMoreGamesRequest, [] {
    RequestNYIPopup(
        JV_LocalizationController::GetString(JV_Localization_Key::JV_MainMenu_MoreGames));
  });
}

}  // namespace Jorvane
