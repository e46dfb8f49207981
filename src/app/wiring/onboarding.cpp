/*
 * Fills the onboarding manager's `enterGameplayOnboarding` hook, so that calling it switches the
 * `StateManager` to `GameplayOnboardingState`.
 */
#include "app/states/gameplay_onboarding_state.h"
#include "app/states/state_manager.h"
#include "app/wiring/wiring.h"
#include "engagement/onboarding/onboarding_manager.h"

namespace Jorvane {

void WireOnboarding() {
  JV_OnboardingManager::enterGameplayOnboarding = [] {
    StateManager::instance().SetState<GameplayOnboardingState>();
  };
}

}  // namespace Jorvane
