/*
 * Merges new values into a statistic and passes them on to its daily history and its children, one
 * for each reset period. A child keeps a value of its own that lapses with its period, but borrows
 * the parent's aggregate rule through a pointer. After loading, `AdoptLoadedChildren` must
 * therefore run before any update. Both levels tell whether they are synced by comparing the
 * present value with the last synced one.
 */
#include "userdata/statistics/user_statistic.h"

#include <algorithm>

#include "core/log/debug.h"
#include "platform/engine/game_time.h"
#include "userdata/counting.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

namespace chrono = std::chrono;

std::string_view FrameworkTypeName() {
  return DescribeEnum(UserGameStatisticType{}).typeName;
}

chrono::sys_days MondayOf(DateTime time) {
  // The difference of two weekdays is 0 to 6 days, so Sunday goes back 6 days to the Monday before
  // it, not forward.
  return time.Day() - (chrono::weekday(time.Day()) - chrono::Monday);
}

bool InSamePeriod(DateTime a, DateTime b, StatisticResetPeriods period) {
  using enum StatisticResetPeriods;
  const chrono::year_month_day dateA(a.Day());
  const chrono::year_month_day dateB(b.Day());
  // Without this, January would match the January of another year. It also splits a week that
  // spans New Year.
  if (dateA.year() != dateB.year()) return false;
  // Flags are tried from the shortest period up, so the shortest one set decides. Whole hours are
  // compared: 10:59 and 11:00 differ though a minute apart. With no known flag the result is
  // false.
  if (HasFlag(period, Hourly)) return a.ticks / chrono::hours(1) == b.ticks / chrono::hours(1);
  if (HasFlag(period, Daily)) return dateA == dateB;
  if (HasFlag(period, Weekly)) return MondayOf(a) == MondayOf(b);
  return HasFlag(period, Monthly) && dateA.month() == dateB.month();
}

}  // namespace

std::optional<int> ResettableStatisticChild::GetValueOnPeriod() const {
  // A lapsed value is hidden here, not erased; the next update replaces it.
  return InSamePeriod(lastChangeTimeStamp, Time::UtcNow(), resetPeriod) ? value : std::nullopt;
}

std::string ResettableStatisticChild::leaderboardName() const {
  return fmt::format("{}_{}", parentStatistic->statTypeStr(), resetPeriod);
}

void ResettableStatisticChild::OnStatisticValueUpdated(int newValue) {
  if (disposed_) return;
  // Reads none after the period has lapsed, so the merge starts afresh: a `Sum` of 12 from last
  // week followed by 1 gives 1, not 13.
  const std::optional<int> before = GetValueOnPeriod();
  value = parentStatistic->UpdateAggregateValue(before, newValue);
  // The first value of a period always differs from none, so the stamp moves into the new period.
  if (value != before) lastChangeTimeStamp = Time::UtcNow();
}

bool ResettableStatisticChild::IsSynced() const {
  const std::optional<int> current = GetValueOnPeriod();
  // Zero needs no sending. A value that lapsed after a sync reads as none against the old number,
  // so the child counts as unsynced until `Sync` stores none.
  return current == 0 || current == lastSyncedValue;
}

UserStatistic::UserStatistic(UserGameStatisticType type, StatisticAggregate aggregate,
                             bool keepHistory, std::string suffix)
    : statType{std::string(FrameworkTypeName()), static_cast<std::int32_t>(type)},
      aggregate(aggregate),
      suffix(std::move(suffix)),
      keepHistory(keepHistory) {}

UserStatistic::UserStatistic(const StatisticProperties& properties)
    : statType{properties.statType},
      aggregate(properties.aggregate),
      suffix(properties.suffix),
      keepHistory(properties.keepHistory) {}

std::optional<UserGameStatisticType> UserStatistic::FrameworkType() const {
  if (statType.typeName != FrameworkTypeName()) return std::nullopt;
  return static_cast<UserGameStatisticType>(statType.number);
}

std::string UserStatistic::statTypeStr() const {
  const std::optional<UserGameStatisticType> type = FrameworkType();
  // A framework statistic goes by its enum value's name, one of the game's own by its type name,
  // since its number says nothing more.
  return type ? EnumName(*type) : statType.typeName;
}

std::string UserStatistic::name() const {
  return UserData::localize("JV_UserStatistic_" + statTypeStr(), {});
}

int UserStatistic::UpdateStatistic(int newValue, bool forceValueFromOldPlayfabData) {
  const int merged = UpdateAggregateValue(value, newValue);
  // The old value is an optional, so the very first value counts as a change even when it is 0.
  const bool changed = std::exchange(value, merged) != merged;
  // `HackCount` is the exception: even a restored value takes the ordinary path below, into
  // history and children.
  if (forceValueFromOldPlayfabData && FrameworkType() &&
      FrameworkType() != UserGameStatisticType::HackCount) {
    lastChangeTimeStamp = kNeverChanged;
    lastSyncedValue = merged;
    return merged;
  }
  // History and children get `newValue`, not `merged`, because each merges for itself. For a `Sum`
  // at 10 that receives 1, the total becomes 11, while today's entry grows by 1.
  if (keepHistory) RecordToday(newValue);
  if (changed) lastChangeTimeStamp = Time::UtcNow();
  for (ResettableStatisticChild& child : resettableChildren)
    child.OnStatisticValueUpdated(newValue);
  return merged;
}

int UserStatistic::UpdateAggregateValue(std::optional<int> oldValue, int newValue) const {
  // The first value is taken as it is. Merging with an assumed 0 would pin a `Min` statistic at 0:
  // a first duration of 90 must stay 90.
  if (!oldValue) return newValue;
  switch (aggregate) {
    case StatisticAggregate::Max:
      return std::max(*oldValue, newValue);
    case StatisticAggregate::Min:
      return std::min(*oldValue, newValue);
    case StatisticAggregate::Sum:
      return SaturatedSum(*oldValue, newValue);
    case StatisticAggregate::Last:
      break;
  }
  return newValue;
}

void UserStatistic::RecordToday(int newValue) {
  // Keeps one entry for each day: the first value of a day appends it, and later ones are merged
  // into it.
  const auto today = std::ranges::find(history, Today(), &StatisticHistoryItem::daysFromMillenium);
  if (today == history.end()) {
    history.push_back({newValue, Today()});
  } else {
    today->value = UpdateAggregateValue(today->value, newValue);
  }
  ClearOlderHistory();
}

int UserStatistic::GetStatisticValueSinceXDays(int noOfDays, int defaultValue) const {
  // Only a warning: whatever entries exist are still merged.
  if (!keepHistory) {
    Debug::LogWarning("History was requested for statistic" + statTypeStr() +
                      " with no history setting");
  }
  // The default takes part in the merge, so choose it to suit the aggregate. For `Min`, a default
  // of 0 beats days of 80 and 95; for `Sum`, 0 is neutral.
  int result = defaultValue;
  for (const StatisticHistoryItem& day : history) {
    if (IsWithinDays(day.daysFromMillenium, noOfDays))
      result = UpdateAggregateValue(result, day.value);
  }
  return result;
}

void UserStatistic::ClearOlderHistory() {
  std::erase_if(history, [&](const StatisticHistoryItem& day) {
    return !IsWithinDays(day.daysFromMillenium, HistoryCount);
  });
}

bool UserStatistic::CreateResettableChildren(const std::vector<StatisticResetPeriods>& periods) {
  bool added = false;
  for (const StatisticResetPeriods period : periods) {
    // Looks at the children added so far as well, so a period listed twice gets one child.
    // Existing children keep their values.
    if (std::ranges::count(resettableChildren, period, &ResettableStatisticChild::resetPeriod) ==
        0) {
      resettableChildren.emplace_back(*this, period);
      added = true;
    }
  }
  const auto removed =
      std::erase_if(resettableChildren, [&](const ResettableStatisticChild& child) {
        return std::ranges::count(periods, child.resetPeriod) == 0;
      });
  return added || removed > 0;
}

bool UserStatistic::AddConnectedAchievement(const JV_Achievement& achievement) {
  // A known key is left alone, which preserves its `timesCompleted`.
  if (std::ranges::count(connectedAchievements, achievement.nameKey,
                         &AchievementListItem::nameKey)) {
    return false;
  }
  connectedAchievements.push_back({achievement.nameKey});
  return true;
}

void UserStatistic::AdoptLoadedChildren() {
  for (ResettableStatisticChild& child : resettableChildren) child.parentStatistic = this;
}

bool UserStatistic::IsSynced() const {
  // A statistic without a value is unequal to any number, even to the initial 0, and so is not
  // synced.
  return value == lastSyncedValue &&
         std::ranges::all_of(resettableChildren, &ResettableStatisticChild::IsSynced);
}

// Sends nothing: it records the present values as the synced ones. Without a value of its own, the
// statistic leaves its children untouched too.
void UserStatistic::Sync(bool silent) {
  if (!value) return;
  lastSyncedValue = *value;
  for (ResettableStatisticChild& child : resettableChildren) child.Sync(silent);
}

}  // namespace Jorvane
