#include "app/states/main_states.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/scenes/scene_controller.h"

namespace Jorvane {

void HomeState::OnEnter() {
  BaseState::OnEnter();
  auto& adapter = JorvaneAdapter::instance();
  if (!JorvaneAdapter::HomeEnabled()) return adapter.ForceContinueOrStartDefaultGameMode();
  adapter.OnMainStateFirstTime();
  SceneController::instance().RequestSceneChange(GameScene::MainMenu);
}

void HomeState::OnSceneChanged(GameScene, GameScene) {
  JorvaneAdapter::instance().OnMainSceneFirstTime();
}

void GameplayState::OnEnter() {
  BaseState::OnEnter();
  JorvaneAdapter::instance().OnMainStateFirstTime();
  SceneController::instance().RequestSceneChange(GameScene::GamePlay);
}

void GameplayState::OnSceneChanged(GameScene, GameScene) {
  JorvaneAdapter::instance().OnMainSceneFirstTime();
}

}  // namespace Jorvane
