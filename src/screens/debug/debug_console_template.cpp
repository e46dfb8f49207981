/*
 * Builds the console as an object tree: a debug-layer canvas carrying the DebugManager, a group
 * below it, and in that group a sheet of five pages. It then gives the manager its references to
 * the group, the sheet, the pages, the close button and the info line. The manager's OnCreate
 * dereferences parent and btnClose without a null check, so this wiring has to come first.
 */
#include "content/localization/localized_text.h"
#include "screens/debug/debug_ads_tab.h"
#include "screens/debug/debug_analytics_tab.h"
#include "screens/debug/debug_general_info_tab.h"
#include "screens/debug/debug_log_tab.h"
#include "screens/debug/debug_manager.h"
#include "screens/debug/debug_notifications_tab.h"
#include "ui/kit/kit.h"
#include "ui/kit/tabs.h"

namespace Jorvane {

SceneObject& DebugConsoleTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& canvas = ScreenCanvas(parent, "DebugConsole", Layer::Debug);
  auto& console = canvas.Add<DebugManager>();
  SceneObject& root = Group(canvas, "Console");
  console.parent = root;

  auto& sheet =
      TabbedSheet(root, "Sheet",
                  {DebugLogTabTemplate, DebugAnalyticsTabTemplate, DebugGeneralInfoTabTemplate,
                   DebugAdsTabTemplate, DebugNotificationsTabTemplate})
          .Require<OverlayTabbedSheetTemplate>();
  console.overlayTabbedSheet = sheet;
  sheet.txtTitle->Set("JV_Debug_Title");
  // The console's own close button closes the sheet, and then the console.
  console.btnClose = std::exchange(sheet.btnClose, {});

  // Pages are found by position, so these indices follow the order of the templates above: moving
  // a template without its index makes Require look for the wrong tab.
  const auto page = [&](int index) -> SceneObject& { return sheet.tabs.at(index)->Object(); };
  console.debugTab = page(0).Require<DebugLogTab>();
  console.analyticsTab = page(1).Require<DebugAnalyticsTab>();
  console.generalTab = page(2).Require<DebugGeneralInfoTab>();
  console.adsTab = page(3).Require<DebugAdsTab>();
  console.notificationsTab = page(4).Require<DebugNotificationsTab>();

  Font info = Type::Caption.Centered();
  info.margins = Padding::Symmetric(Space::Gutter, Space::Tiny);
  console.txtInfo = PlainText(*page(0).Parent(), "Info", info, Ink::Muted);
  // Index 0 puts the line ahead of its siblings, the first page among them.
  console.txtInfo->Object().SetSiblingIndex(0);
  return canvas;
}

}  // namespace Jorvane
