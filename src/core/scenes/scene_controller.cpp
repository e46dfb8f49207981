/*
 * Runs a scene change as a coroutine: announce it, wait if asked, load, record the new scene,
 * announce again. One flag keeps changes from overlapping: `RequestSceneChange` sets it and
 * `ChangeScene` clears it once the load has ended, well or badly. Spinner requests are independent
 * of this.
 */
#include "core/scenes/scene_controller.h"

#include "core/log/debug.h"
#include "platform/engine/game_time.h"
#include "platform/engine/scenes.h"
#include "platform/engine/waits.h"

namespace Jorvane {

void SceneController::SimulateSceneChange(GameScene previousScene, GameScene newScene) {
  OnSceneChanged.Raise(previousScene, newScene);
}

bool SceneController::RequestSceneChange(GameScene nextScene, float delay) {
  if (sceneChangeInProgress_) return false;
  // Set before the coroutine is called, so that a listener asking for another change from within
  // the request event finds it set.
  sceneChangeInProgress_ = true;
  ChangeScene(nextScene, delay);
  return true;
}

// A listener or a scene that fails is logged, and never leaves the app unable to change scene.
Task<> SceneController::ChangeScene(GameScene nextScene, float delay) {
  const std::string name = EnumName(nextScene);
  const double loadStart = Time::Unscaled();
  Debug::LogCustom("Loading", "SCENE", name);
  OnSceneChangeRequest.RaiseCatching(EngineLog::WriteException, nextScene);
  if (delay > 0) co_await Delay(delay);

  // Taken from the engine, since `currentScene` does not know the scene the app opened with. A
  // name outside the enum gives `Null`.
  previousScene = ParseEnum<GameScene>(Scenes::ActiveName()).value_or(GameScene::Null);
  try {
    co_await Scenes::Load(name);
  } catch (...) {
    sceneChangeInProgress_ = false;
    throw;
  }
  currentScene = nextScene;
  // Cleared before the event below, or a listener could not ask for the next scene.
  sceneChangeInProgress_ = false;

  const std::chrono::duration<double> elapsed(Time::Unscaled() - loadStart);
  Debug::LogCustom(CompositeFormat(R"(Loaded ({0:s\.fff}))", elapsed), "SCENE", name);
  OnSceneChanged.RaiseCatching(EngineLog::WriteException, previousScene, nextScene);
}

bool SceneController::RequestSpinner(SpinnerType type) {
  const bool starts = type != SpinnerType::off;
  // Switching off is never refused, and raises no event.
  if (starts && (activeSpinner_ != SpinnerType::off || !StartSpinnerRequest.HasListeners())) {
    return false;
  }
  activeSpinner_ = type;
  if (starts) StartSpinnerRequest.Raise();
  return true;
}

}  // namespace Jorvane
