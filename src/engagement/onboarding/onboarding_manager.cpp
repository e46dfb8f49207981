/*
 * Marks features as done for returning players, then starts at most one onboarding at launch and
 * leaves the rest to registered conditions. Each of these paths ends in TryOnboardFeature, which
 * checks the stored state and the configuration before it sets the current feature and enters its
 * app state. Init has to run before StartAppInitOnboarding, which skips the features that Init has
 * just marked.
 */
#include "engagement/onboarding/onboarding_manager.h"

#include <algorithm>
#include <utility>

#include "core/log/debug.h"
#include "engagement/conditions/condition_controller.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

bool StartsAtLaunch(const OnboardingFeatureConfig& entry) {
  return entry.SessionStartCondition->TriggerLocation == TriggerLocation::INIT;
}

}  // namespace

void JV_OnboardingManager::Init() {
  // This pass stands before the guard below, so a repeated Init marks the features again, while
  // the conditions are registered a single time.
  if (UserData::OldUser()) {
    for (const OnboardingFeatureConfig& entry : config.ActiveOnboarding) {
      if (!entry.OnboardOldUsers) RegisterFeatureOnboarded(entry.Feature);
    }
  }
  // The loading state comes round again after consent was withdrawn.
  if (std::exchange(registered_, true)) return;
  for (OnboardingFeatureConfig& entry : config.ActiveOnboarding) {
    if (StartsAtLaunch(entry)) continue;
    const OnboardingFeature feature = entry.Feature;
    // The condition is passed by address, and the callback gets its own copy of the feature,
    // because the loop's entry reference is gone when it runs.
    JV_ConditionController::RegisterCondition(
        &*entry.SessionStartCondition,
        [this, feature](JV_TriggeredConditionV2&) { TryOnboardFeature(feature); });
  }
}

bool JV_OnboardingManager::StartAppInitOnboarding() {
  std::vector<OnboardingFeature> due;
  for (const OnboardingFeatureConfig& entry : config.ActiveOnboarding) {
    if (!Onboarded(entry.Feature) && StartsAtLaunch(entry) &&
        entry.SessionStartCondition->IsDynamicConditionValid()) {
      due.push_back(entry.Feature);
    }
  }
  // Stops at the first feature that starts: with two due, a started first one leaves the second
  // untouched. An empty list gives false.
  return std::ranges::any_of(
      due, [this](OnboardingFeature feature) { return TryOnboardFeature(feature); });
}

bool JV_OnboardingManager::TryOnboardFeature(OnboardingFeature feature) {
  if (!ShouldOnboardFeature(feature)) return false;
  Debug::LogFormat("Onboarding {0} start", feature);
  StartFeatureOnboarding(feature);
  return true;
}

void JV_OnboardingManager::RegisterFeatureOnboarded(OnboardingFeature feature) {
  userOnboarding().RegisterFeatureOnboarded(feature);
}

bool JV_OnboardingManager::Onboarded(OnboardingFeature feature) {
  return userOnboarding().IsPlayerOnboardedWithFeature(feature);
}

UserOnboarding& JV_OnboardingManager::userOnboarding() {
  return UserData::userOnboarding();
}

bool JV_OnboardingManager::ShouldOnboardFeature(OnboardingFeature feature) const {
  if (Onboarded(feature)) return false;
  return std::ranges::any_of(config.ActiveOnboarding,
                             [feature](const auto& entry) { return entry.Feature == feature; });
}

void JV_OnboardingManager::StartFeatureOnboarding(OnboardingFeature feature) {
  // Set before the state is entered, so code that runs during the change already sees which
  // feature is current.
  CurrentOnboarding = feature;
  LoadOnboardingState(feature);
}

void JV_OnboardingManager::LoadOnboardingState(OnboardingFeature feature) {
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (feature == OnboardingFeature::GAMEPLAY && enterGameplayOnboarding) enterGameplayOnboarding();
}

}  // namespace Jorvane
