#pragma once

#include "core/scenes/game_scene.h"
#include "core/services/scene_singleton.h"

namespace Jorvane {

class Label;

// A small overlay for developers over any screen: the round statistics, the computer level to
// play, and the windows that are open. It takes no touches. The console's device page switches it.
class DebugCanvas : public SceneSingleton<DebugCanvas> {
 public:
  void Show();
  void ToggleDebug();
  void SetCurrentAIToPlay(int level);

  void OnRoundStarted();
  void OnSceneChanged(GameScene previousScene, GameScene newScene);
  void DialogWindowBase_OnActiveWindowsChanged();

  Ref<Label> txtGameSpecific;  // hidden until the first round starts
  Ref<Label> txtAiToPlay;
  Ref<SceneObject> parent;
  Ref<Label> txtActiveWindows;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

SceneObject& DebugCanvasTemplate(SceneObject& parent);

}  // namespace Jorvane
