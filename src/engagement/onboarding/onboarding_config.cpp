/*
 * Reads the onboarding configuration in two passes: the outer list first, with its entries as raw
 * JSON, then each entry by itself. Entries that pass keep their order.
 */
#include "engagement/onboarding/onboarding_config.h"

#include <nlohmann/json.hpp>

#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "platform/formats/json.h"

namespace Jorvane {
namespace {

// The configuration with its entries still unread, so that one of them cannot spoil the others.
struct OnboardingConfigEntries {
  // Typed entries here would make one bad entry fail the whole read.
  std::vector<Json> ActiveOnboarding;
  JV_RECORD(OnboardingConfigEntries, (ActiveOnboarding));
};

void LogLeftOut(std::size_t index, std::string_view why) {
  Debug::LogCustomError(
      CompositeFormat("Onboarding : entry {0} of RCJV_ONBOARDING_CONFIG is left out: {1}", index,
                      why),
      LogCategory::GAME);
}

}  // namespace

OnboardingConfig OnboardingConfig::FromRemoteConfig() {
  const auto entries = RemoteConfig::GetRCValueForObject<OnboardingConfigEntries>(
      RCJorvaneInternal::RCJV_ONBOARDING_CONFIG);
  OnboardingConfig config;
  for (std::size_t i = 0; i < entries.ActiveOnboarding.size(); ++i) {
    try {
      auto entry = FromJson<OnboardingFeatureConfig>(entries.ActiveOnboarding[i]);
      // An absent condition parses without error because the field is optional, so it needs its
      // own test. The logged index counts from 0: the second entry is reported as 1.
      if (!entry.SessionStartCondition) {
        LogLeftOut(i, "it has no SessionStartCondition");
        continue;
      }
      config.ActiveOnboarding.push_back(std::move(entry));
    } catch (const JsonError& error) {
      LogLeftOut(i, error.what());
    }
  }
  return config;
}

}  // namespace Jorvane
