#pragma once

#include <vector>

#include "ui/dialogs/dialog_canvas_controller.h"

namespace Jorvane {

class CallWatch;
class DebugManager;
class JV_BottomSheetGameOptions;

// The canvas that serves the requests of `DialogCanvasController`, while it is enabled. Each one
// gets a new window from its template, which outlives a scene change.
class DialogCanvas : public DialogCanvasController {
 public:
  Ref<SceneObject> bottomSheetsParent;
  Ref<SceneObject> gameSettingsParent;
  Ref<SceneObject> floatingStoreParent;
  Ref<SceneObject> customizationStoreParent;
  Ref<SceneObject> CCPANoticeParent;
  Ref<SceneObject> confirmationParent;
  Ref<CallWatch> callWatch;
  Ref<DebugManager> debugController;
  // The settings sheets share one.
  Template gameSettingsPromptTemplate;
  Template statsBottomSheetTemplate;
  Template rulesBottomSheetTemplate;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // Binds a handler until the canvas is disabled.
  template <typename... Args, typename Handler>
  void Serve(Event<Args...>& event, Handler handler) {
    event.Subscribe(*this, std::move(handler));
    served_.push_back(&event);
  }

  void FollowScenes();
  void ServeWaysOut();
  void ServeDebugConsole();
  // One file each.
  void ServePrompts();
  void ServeAppPrompts();
  void ServeSheets();
  void ServeSpinners();
  void ServeGemStore();
  void ServeCustomization();
  void ServeOnboarding();
  void ServeSettings();
  static void AddNotificationRows(JV_BottomSheetGameOptions& sheet);
  void ServeSurvey();

  std::vector<EventBase*> served_;
};

// The top bar, the side menu, and the layers that windows open in. For the loading-screen scene.
SceneObject& DialogCanvasTemplate(SceneObject& parent);

}  // namespace Jorvane
