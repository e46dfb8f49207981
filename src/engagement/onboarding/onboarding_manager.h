#pragma once

#include <functional>
#include <optional>

#include "core/services/singleton.h"
#include "engagement/onboarding/onboarding_config.h"

namespace Jorvane {

class UserOnboarding;

// Decides from remote config whether and when a player is walked through a feature the first time.
// The one feature is GAMEPLAY, whose onboarding is an app state of its own. It starts at the first
// of these moments, while it is configured and not yet done:
//
// - at start-up, when its start location is `INIT` and its condition holds;
// - at its start location, when its condition holds there;
// - whenever the gameplay state is entered, whatever the condition.
//
// It is done only when the onboarding state says so, so one that was cut short starts again later.
// Main thread only.
class JV_OnboardingManager final : public Singleton<JV_OnboardingManager> {
 public:
  // Once a run, after the second wave of services: counts the features as done for players from an
  // earlier version where the configuration says so, and registers the start conditions of the
  // others.
  void Init();
  // Right after `Init`. True when an onboarding started, which then owns the next change of state.
  bool StartAppInitOnboarding();
  // True when an onboarding started: the feature is configured and not yet done.
  bool TryOnboardFeature(OnboardingFeature feature);

  void RegisterFeatureOnboarded(OnboardingFeature feature);
  void OnboardingComplete() { CurrentOnboarding.reset(); }
  void OnboardingSceneLoaded() {}

  static bool Onboarded(OnboardingFeature feature);

  // Read once, when the manager is created.
  OnboardingConfig config = OnboardingConfig::FromRemoteConfig();
  // The feature whose onboarding runs now.
  std::optional<OnboardingFeature> CurrentOnboarding;

  // Handed in by the app: enters the state that walks the player through a game. Setting it does
  // not create the manager, which reads remote config.
  static inline std::function<void()> enterGameplayOnboarding;

 private:
  static UserOnboarding& userOnboarding();

  bool ShouldOnboardFeature(OnboardingFeature feature) const;
  void StartFeatureOnboarding(OnboardingFeature feature);
  void LoadOnboardingState(OnboardingFeature feature);

  bool registered_ = false;
};

}  // namespace Jorvane
