/*
 * Opens the sheet of other games, filled from the cross-promotion settings as they are at the time
 * of the request.
 */
#include "content/localization/localization_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/more_games/more_games_sheet.h"

namespace Jorvane {

void DialogCanvas::ServeSheets() {
  Serve(RaiseMoreGamesRequest, [this] {
    const auto& config = JV_CrossPromotionController::instance().moreGameConfig;
    // With no eligible app the sheet would be empty, so a popup with the localized title is
    // requested instead, and analytics isn't told of a shown screen.
    if (config.eligibleApps().empty()) {
      return RequestNYIPopup(
          JV_LocalizationController::GetString(JV_Localization_Key::JV_MainMenu_MoreGames));
    }
    Instantiate<JV_CrossPromotionBottomSheet>(MoreGamesSheetTemplate, *bottomSheetsParent)
        .Prompt(config);
    JV_AnalyticsManager::instance().OnCrossPromoScreenShowed();
  });
}

}  // namespace Jorvane
