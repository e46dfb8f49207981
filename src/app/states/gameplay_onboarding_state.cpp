/*
 * Shows the how-to-play dialog, over the table if that scene is open and otherwise after a change
 * to the onboarding scene. When the dialog calls back, the feature is registered as onboarded, the
 * end is reported, and the player goes on to a game.
 */
#include "app/states/gameplay_onboarding_state.h"

#include "app/adapter/jorvane_adapter.h"
#include "app/states/main_states.h"
#include "app/states/state_manager.h"
#include "core/scenes/scene_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/onboarding/onboarding_manager.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Jorvane {

void GameplayOnboardingState::OnEnter() {
  BaseState::OnEnter();
  OnOnboardingStarted();
  // No scene change follows here, so `OnSceneChanged` would not show the dialog.
  if (SceneController::currentScene == GameScene::GamePlay) return ShowHowToPlay();
  SceneController::instance().RequestSceneChange(GameScene::GameplayOnboarding);
}

void GameplayOnboardingState::OnSceneChanged(GameScene, GameScene newScene) {
  if (newScene == GameScene::GameplayOnboarding) ShowHowToPlay();
}

void GameplayOnboardingState::OnOnboardingStarted() {
  JV_AnalyticsManager::instance().OnGameplayOnboardingStarted();
}

void GameplayOnboardingState::RegisterOnboardingComplete() {
  JV_OnboardingManager::instance().RegisterFeatureOnboarded(OnboardingFeature::GAMEPLAY);
}

void GameplayOnboardingState::OnOnboardingComplete() {
  JV_OnboardingManager::instance().OnboardingComplete();
  JV_AnalyticsManager::instance().OnGameplayOnboardingEnded();
}

void GameplayOnboardingState::ShowHowToPlay() {
  DialogCanvasController::RequestHowToPlay([state = Ref(*this)] {
    // The dialog may outlast this state, and then its answer does nothing.
    if (!state) return;
    state->RegisterOnboardingComplete();
    state->OnOnboardingComplete();
    GoOnToTheTable();
  });
}

void GameplayOnboardingState::GoOnToTheTable() {
  if (SceneController::currentScene == GameScene::GamePlay) return;
  auto& adapter = JorvaneAdapter::instance();
  if (!adapter.reachedMainState()) return adapter.ForceContinueOrStartDefaultGameMode();
  // `GameplayState` asks for this onboarding again when entered, so the feature has to be
  // registered by now.
  StateManager::instance().SetState<GameplayState>(true);
}

}  // namespace Jorvane
