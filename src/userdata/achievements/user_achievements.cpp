/*
 * Derives an achievement's state from its statistic instead of storing progress: the value gives
 * the number of completions, and that gives the goals, award amounts and names.
 * `UpdateFromTitleData` merges downloaded definitions into `items` by key, ties them to their
 * statistics, and saves once at the end.
 */
#include "userdata/achievements/user_achievements.h"

#include <algorithm>

#include "userdata/counting.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// The goal of the given completion, counted from 1.
int Goal(const JV_Achievement& achievement, std::int64_t completion) {
  if (achievement.recurringThreshold == 0) return achievement.threshold;
  // `threshold` caps the goals: steps of 50 with a threshold of 120 give 50, 100, 120, 120. The
  // 64-bit `completion` keeps the product from overflowing an int.
  return std::min(Saturated(achievement.recurringThreshold * completion), achievement.threshold);
}

std::string NameFor(const JV_Achievement& achievement, int goal) {
  return UserData::localize("JV_Achievements_" + achievement.nameKey,
                            {achievement.achievementName, std::to_string(goal)});
}

}  // namespace

void JV_Achievement::CopyFromObject(std::string key, const JV_Achievement& definition) {
  *this = definition;
  // Must follow the assignment, which overwrites `nameKey` as well.
  nameKey = std::move(key);
  iconAB = ABAddress(iconAB.assetBundleName, iconAB.spriteABAlias);  // lowers the bundle's name
}

int JV_Achievement::GetStatisticValue() const {
  return UserData::userStats().GetStatValue(matchingStatistic, 0);
}

int JV_Achievement::timesCompleted() const {
  const std::int64_t value = GetStatisticValue();
  if (recurringThreshold != 0) return Saturated(value / recurringThreshold);
  // Without recurrence the count is 0 or 1: a value of 250 against 100 gives 2, cut to 1. The test
  // for 0 avoids a division by zero.
  return threshold == 0 ? 0 : std::min(Saturated(value / threshold), 1);
}

int JV_Achievement::effectiveThreshold() const {
  // `1LL` widens the sum, so a saturated count cannot overflow here.
  return Goal(*this, timesCompleted() + 1LL);
}

int JV_Achievement::effectiveCompletedThreshold() const {
  return Goal(*this, timesCompleted());
}

int JV_Achievement::amountToAward() const {
  return SaturatedSum(amountAwarded(), awardAmount);
}

int JV_Achievement::amountAwarded() const {
  return Saturated(std::int64_t{awardAmount} * timesCompleted());
}

bool JV_Achievement::Completed() const {
  // A recurring achievement is complete only at its capped goal. With steps of 50 and a threshold
  // of 120, a value of 100 faces the goal 120 and fails; 120 passes.
  return GetStatisticValue() >= effectiveThreshold();
}

float JV_Achievement::GetProgressPerc() const {
  const int goal = effectiveThreshold();
  // Measured from zero, not from the previous goal: 75 with steps of 50 is 75 percent of 100. A
  // goal of 0 counts as reached.
  return goal > 0 ? static_cast<float>(GetStatisticValue()) / static_cast<float>(goal) * 100 : 100;
}

std::string JV_Achievement::localizedAchievementName() const {
  return NameFor(*this, effectiveThreshold());
}

std::string JV_Achievement::localizedCompletedAchievementName() const {
  return NameFor(*this, effectiveCompletedThreshold());
}

void UserAchievements::UpdateFromTitleData(const std::optional<sdk::GetTitleDataResult>& result) {
  if (!result) return;
  const auto text = result->Data.find("Achievements");
  if (text == result->Data.end()) return;

  using Definitions = std::vector<std::pair<std::string, JV_Achievement>>;
  for (const auto& [key, definition] : FromJsonText<Definitions>(text->second)) {
    // A known key is overwritten in place, and items that the data does not name stay as they are.
    const auto known = std::ranges::find(items, key, &JV_Achievement::nameKey);
    JV_Achievement& item = known == items.end() ? items.emplace_back() : *known;
    item.CopyFromObject(key, definition);
    UserData::AddConnectedAchievementToStatistic(item, item.matchingStatistic);
  }
  Save();
  UserData::userStats().Save();
}

}  // namespace Jorvane
