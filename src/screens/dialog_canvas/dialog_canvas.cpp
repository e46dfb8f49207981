/*
 * Opens windows on request for as long as the canvas is enabled, and builds the canvas with its
 * layers. Enabling it runs the serving methods, which bind their handlers through `Serve`; that
 * also notes each event in `served_`, from which disabling unsubscribes them. A handler makes its
 * window under one of the parents that the template has filled in, so the parent decides the
 * layer.
 */
#include "screens/dialog_canvas/dialog_canvas.h"

#include <utility>

#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/scenes/scene_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/support/support_report.h"
#include "screens/debug/debug_canvas.h"
#include "screens/debug/debug_manager.h"
#include "screens/dialog_canvas/call_watch.h"
#include "screens/menus/top_menu_bar.h"
#include "screens/rules/rules_sheet.h"
#include "screens/settings/bottom_sheet_game_options.h"
#include "screens/statistics/bottom_sheet_statistics.h"
#include "ui/kit/basics.h"
#include "ui/windows/showable_manager.h"

namespace Jorvane {

void DialogCanvas::OnCreate() {
  DialogCanvasController::OnCreate();
  // Two enabled canvases would both answer a request and open two windows for it, so a duplicate
  // switches itself off and goes no further.
  if (IsDuplicate()) return Object().SetActive(false);
  // The window stack has to hear of every scene change from here on.
  JV_ShowableManager::instance();
}

void DialogCanvas::OnEnable() {
  FollowScenes();
  ServePrompts();
  ServeAppPrompts();
  ServeSheets();
  ServeSpinners();
  ServeGemStore();
  ServeCustomization();
  ServeOnboarding();
  ServeSettings();
  ServeSurvey();
  ServeWaysOut();
  ServeDebugConsole();
}

void DialogCanvas::OnDisable() {
  // The list is emptied as it is taken, so enabling the canvas again starts a new record and the
  // next disabling doesn't go through old entries.
  for (EventBase* event : std::exchange(served_, {})) event->Unsubscribe(*this);
}

void DialogCanvas::FollowScenes() {
  Serve(SceneController::OnSceneChangeRequest,
        [this](GameScene scene) { topMenu->OnSceneChangeRequest(scene); });
  Serve(SceneController::OnSceneChanged, [this](GameScene, GameScene newScene) {
    // A failure in the top bar is logged here, so that it doesn't travel on into the code that
    // announced the new scene.
    try {
      topMenu->OnSceneChanged(newScene);
    } catch (const std::exception& error) {
      Debug::LogException(error, ExceptionSource::JV);
    }
  });
}

void DialogCanvas::ServeWaysOut() {
  Serve(RaiseContactUsRequest, [] {
    SendMailCrossPlatform::SendContactUsEmail(
        RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_CONTACT_EMAIL));
    JV_AnalyticsManager::instance().OnContactUsEmailClicked();
  });
}

void DialogCanvas::ServeDebugConsole() {
  Serve(RaiseDebugConsoleRequest, [this] {
    // The request is dropped without a message when debug mode is off or there is no console.
    if (DebugManager::IsDebugActive() && debugController) debugController->Show();
  });
}

SceneObject& DialogCanvasTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = parent.AddChild("DialogCanvas");
  // The component is added before its fields are filled. That suits handlers that read them
  // through `this` when a request arrives.
  auto& canvas = root.Add<DialogCanvas>();
  canvas.topMenu = TopMenuBarTemplate(root).Require<TopMenuBar>();
  canvas.gameSettingsPromptTemplate = GameOptionsSheetTemplate;
  canvas.statsBottomSheetTemplate = StatisticsSheetTemplate;
  canvas.rulesBottomSheetTemplate = RulesSheetTemplate;

  SceneObject& sheets = ScreenCanvas(root, "Sheets", Layer::Sheets);
  canvas.gameSettingsParent = Group(sheets, "Settings");
  canvas.customizationStoreParent = Group(sheets, "Customization");
  // The gem store opens over those two, and the sheet about gems over the store.
  SceneObject& store = ScreenCanvas(root, "Store", Layer::Store);
  canvas.floatingStoreParent = Group(store, "GemStore");
  canvas.bottomSheetsParent = Group(store, "BottomSheets");

  SceneObject& prompts = ScreenCanvas(root, "Prompts", Layer::Prompts);
  canvas.CCPANoticeParent = Group(prompts, "Notices");
  canvas.confirmationParent = Group(prompts, "Confirmations");
  // `ServeSpinners` takes this pointer while it binds, not when a request arrives, so the field
  // must be set before `OnEnable` runs.
  canvas.callWatch = CallWatchTemplate(root).Require<CallWatch>();
  canvas.debugController = DebugConsoleTemplate(root).Require<DebugManager>();
  DebugCanvasTemplate(root);
  return root;
}

}  // namespace Jorvane
