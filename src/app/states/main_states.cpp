/*
 * Tells the adapter that a main state is reached and requests the scene that belongs to it, unless
 * the home screen is disabled or an onboarding takes over first.
 */
#include "app/states/main_states.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/scenes/scene_controller.h"
#include "engagement/onboarding/onboarding_manager.h"

namespace Jorvane {

void HomeState::OnEnter() {
  BaseState::OnEnter();
  auto& adapter = JorvaneAdapter::instance();
  // The adapter picks the game here, and the menu scene is not requested.
  if (!JorvaneAdapter::HomeEnabled()) return adapter.ForceContinueOrStartDefaultGameMode();
  adapter.OnMainStateFirstTime();
  SceneController::instance().RequestSceneChange(GameScene::MainMenu);
}

// Runs at each scene change while the state is current.
void HomeState::OnSceneChanged(GameScene, GameScene) {
  JorvaneAdapter::instance().OnMainSceneFirstTime();
}

void GameplayState::OnEnter() {
  BaseState::OnEnter();
  JorvaneAdapter::instance().OnMainStateFirstTime();
  // The onboarding enters a state of its own, and goes on to the table from there.
  if (JV_OnboardingManager::instance().TryOnboardFeature(OnboardingFeature::GAMEPLAY)) return;
  SceneController::instance().RequestSceneChange(GameScene::GamePlay);
}

void GameplayState::OnSceneChanged(GameScene, GameScene) {
  JorvaneAdapter::instance().OnMainSceneFirstTime();
}

}  // namespace Jorvane
