/*
 * Opens the gem store and the sheet that explains gems, each under its own parent, and reports
 * each to analytics.
 */
#include "engagement/analytics/analytics_manager.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/store/gem_store.h"
#include "screens/store/more_about_gems_sheet.h"

namespace Jorvane {

void DialogCanvas::ServeGemStore() {
  Serve(RaiseFloatingStorePromptRequest,
        [this](const std::string& storeName, const std::string& sourceCheatName, int cost) {
          // While this flag is set, a request is dropped whole: no second store is made and
          // analytics hears nothing.
          if (JV_GemStore::storeStarted) return;
          Instantiate<JV_GemStore>(GemStoreTemplate, *floatingStoreParent)
              .Prompt(storeName, sourceCheatName, cost);
          JV_AnalyticsManager::instance().OnStoreScreenShown(storeName);
        });
  Serve(RaiseMoreAboutGemsRequest, [this] {
    Instantiate<JV_MoreAboutGemsBottomSheet>(MoreAboutGemsSheetTemplate, *bottomSheetsParent)
        .Prompt();
    JV_AnalyticsManager::instance().OnMoreAboutGemsScreenShown();
  });
}

}  // namespace Jorvane
