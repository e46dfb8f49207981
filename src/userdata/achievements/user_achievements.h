#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "core/settings/ab_address.h"
#include "core/settings/statistic_types.h"
#include "platform/sdk/playfab_records.h"

namespace Jorvane {

// A goal on one statistic, reached once or again at every step up to a cap. Progress is never
// stored: it is read from the statistic.
struct JV_Achievement {
  void CopyFromObject(std::string key, const JV_Achievement& definition);

  int GetStatisticValue() const;
  int timesCompleted() const;
  int effectiveThreshold() const;           // the goal being worked on
  int effectiveCompletedThreshold() const;  // the goal last reached
  int amountToAward() const;
  int amountAwarded() const;
  bool Completed() const;
  // May pass 100. A goal of nothing is 100.
  float GetProgressPerc() const;

  std::string localizedAchievementName() const;
  std::string localizedCompletedAchievementName() const;

  std::string nameKey;
  std::string achievementName;  // goes into the localized name
  UserGameStatisticType matchingStatistic{};
  int threshold = 0;  // the goal, or the cap of a repeating one
  ABAddress iconAB;
  int awardAmount = 0;  // gems for each completion
  bool incrementAwardAmount = false;
  int recurringThreshold = 0;  // the step; 0 for a goal that is reached once
  JV_RECORD(JV_Achievement, (nameKey), (achievementName), (matchingStatistic), (threshold),
            (iconAB), (awardAmount), (incrementAwardAmount), (recurringThreshold));
};

// The definitions received from PlayFab's title data.
class UserAchievements final : public SaveableUserProperty<UserAchievements> {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserAchievements";

  // Adds and updates, and never removes. Malformed data throws `JsonError` and changes nothing.
  void UpdateFromTitleData(const std::optional<sdk::GetTitleDataResult>& result);

  void OnLoad() override {}
  void Sync(bool) override {}
  bool IsSynced() const override { return true; }

  std::vector<JV_Achievement> items;
  JV_RECORD(UserAchievements, (items), (objectFile));
};

}  // namespace Jorvane
