#pragma once

#include <optional>
#include <vector>

#include "engagement/conditions/triggered_condition.h"
#include "userdata/user_onboarding.h"

namespace Jorvane {

// One feature that players are walked through the first time, and when.
struct OnboardingFeatureConfig {
  OnboardingFeature Feature = OnboardingFeature::GAMEPLAY;
  // When false, players who installed an earlier version of the app count as onboarded.
  bool OnboardOldUsers = false;
  // Where and when the onboarding starts; `INIT` means at start-up, before the main screen.
  // Required: an entry without one is left out when the configuration is read.
  std::optional<JV_TriggeredConditionV2> SessionStartCondition;
  JV_RECORD(OnboardingFeatureConfig, (Feature), (OnboardOldUsers), (SessionStartCondition));
};

// The value of `RCJV_ONBOARDING_CONFIG`:
//
//   {"ActiveOnboarding": [{"Feature": "GAMEPLAY", "OnboardOldUsers": false,
//                          "SessionStartCondition": {"TriggerLocation": "INIT",
//                                                    "Condition": {"Type": "NONE"}}}]}
struct OnboardingConfig {
  // Reads the key. An entry that does not read, or has no start condition, is logged and left out;
  // the others stay. A value that is not JSON at all gives no onboarding.
  static OnboardingConfig FromRemoteConfig();

  std::vector<OnboardingFeatureConfig> ActiveOnboarding;
  JV_RECORD(OnboardingConfig, (ActiveOnboarding));
};

}  // namespace Jorvane
