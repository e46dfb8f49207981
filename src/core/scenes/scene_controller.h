#pragma once

#include "core/scenes/game_scene.h"
#include "core/services/scene_singleton.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"

namespace Jorvane {

// The one place where the app moves from scene to scene.
class SceneController final : public SceneSingleton<SceneController> {
 public:
  enum class SpinnerType { off, standard, blocking };

  // A change begins: (next). A listener that asks for another one is refused.
  static inline Event<GameScene> OnSceneChangeRequest;
  // A change is complete: (previous, next). A listener may ask for the next one.
  static inline Event<GameScene, GameScene> OnSceneChanged;
  static inline Event<> StartSpinnerRequest;

  static inline GameScene previousScene = GameScene::Null;
  // `Null` until the first change is complete: the engine opens the first scene by itself.
  static inline GameScene currentScene = GameScene::Null;

  // Tells the listeners of a change without making one.
  static void SimulateSceneChange(GameScene previousScene, GameScene newScene);

  // Loads the scene after `delay` seconds of game time. Refused, not queued, during another change.
  bool RequestSceneChange(GameScene nextScene, float delay = 0);
  bool IsChangingScene() const { return sceneChangeInProgress_; }

  // Refused while another spinner is active, or when nobody would show it.
  bool RequestSpinner(SpinnerType type);

 private:
  Task<> ChangeScene(GameScene nextScene, float delay);

  SpinnerType activeSpinner_ = SpinnerType::off;
  bool sceneChangeInProgress_ = false;
};

}  // namespace Jorvane
