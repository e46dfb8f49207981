#pragma once

#include <string>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "platform/formats/record.h"

namespace Jorvane {

JV_ENUM(OnboardingFeature, (GAMEPLAY));

// The features that the player has been walked through.
class UserOnboarding final : public SaveableUserProperty<UserOnboarding> {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserOnboarding";

  bool IsPlayerOnboardedWithFeature(OnboardingFeature feature) const;
  void RegisterFeatureOnboarded(OnboardingFeature feature);

  // Whoever comes from an older version of the app already knows how to play.
  void OnLoad() override;
  void Sync(bool) override {}
  bool IsSynced() const override { return true; }

  std::vector<std::string> featureOnboarding;
  JV_RECORD(UserOnboarding, (featureOnboarding), (objectFile));
};

}  // namespace Jorvane
