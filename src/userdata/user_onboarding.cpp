/*
 * Stores each onboarded feature once, by enum name: registering checks the list before adding,
 * then saves either way. Loading registers GAMEPLAY for an old user through the same path.
 */
#include "userdata/user_onboarding.h"

#include <algorithm>

#include "userdata/user_data.h"

namespace Jorvane {

bool UserOnboarding::IsPlayerOnboardedWithFeature(OnboardingFeature feature) const {
  return std::ranges::count(featureOnboarding, EnumName(feature)) > 0;
}

void UserOnboarding::RegisterFeatureOnboarded(OnboardingFeature feature) {
  if (!IsPlayerOnboardedWithFeature(feature)) featureOnboarding.push_back(EnumName(feature));
  Save();
}

void UserOnboarding::OnLoad() {
  if (UserData::OldUser()) RegisterFeatureOnboarded(OnboardingFeature::GAMEPLAY);
}

}  // namespace Jorvane
