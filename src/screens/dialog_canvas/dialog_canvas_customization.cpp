/*
 * Opens a new customization store under its own parent at each request, then reports to analytics
 * that the screen was shown.
 */
#include "engagement/analytics/analytics_manager.h"
#include "screens/customization/customization_store.h"
#include "screens/dialog_canvas/dialog_canvas.h"

namespace Jorvane {

void DialogCanvas::ServeCustomization() {
  Serve(RaiseCustomizationRequest, [this] {
    Instantiate<JV_CustomizationStore>(CustomizationStoreTemplate, *customizationStoreParent)
        .Prompt();
    JV_AnalyticsManager::instance().OnCustomizationScreenShown();
  });
}

}  // namespace Jorvane
