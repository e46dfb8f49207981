#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "core/settings/statistic_types.h"
#include "platform/formats/record.h"

namespace Jorvane {

struct JV_Achievement;
class UserStatistic;

// The time stamp of what has never changed on this device.
inline constexpr DateTime kNeverChanged = DateTime::Of(2000, 1, 1);

struct StatisticHistoryItem {
  int value = 0;
  int daysFromMillenium = 0;
  JV_RECORD(StatisticHistoryItem, (value), (daysFromMillenium));
};

struct AchievementListItem {
  std::string nameKey;
  int timesCompleted = 0;
  JV_RECORD(AchievementListItem, (nameKey), (timesCompleted));
};

// A statistic's value within the current hour, day, week or month of UTC, for its leaderboard.
// Weeks start on Monday, and also on 1 January.
class ResettableStatisticChild final : public ISyncable {
 public:
  ResettableStatisticChild() = default;
  ResettableStatisticChild(UserStatistic& parent, StatisticResetPeriods period)
      : resetPeriod(period), parentStatistic(&parent) {}

  // None once the period of the last change has passed.
  std::optional<int> GetValueOnPeriod() const;
  std::optional<int> valueOnPeriod() const { return GetValueOnPeriod(); }
  std::string leaderboardName() const;  // "GamesWon_Weekly"

  // The parent calls this with each new value, until `Dispose`.
  void OnStatisticValueUpdated(int newValue);
  void Dispose() { disposed_ = true; }

  bool IsSynced() const override;
  void Sync(bool) override { lastSyncedValue = GetValueOnPeriod(); }

  StatisticResetPeriods resetPeriod{};
  std::optional<int> value;
  std::optional<int> lastSyncedValue;
  DateTime lastChangeTimeStamp = kNeverChanged;
  UserStatistic* parentStatistic = nullptr;
  JV_RECORD(ResettableStatisticChild, (resetPeriod), (value), (lastSyncedValue),
            (lastChangeTimeStamp), (parentStatistic));

 private:
  bool disposed_ = false;
};

// One number about the player, into which each new value is merged. Nothing here saves.
class UserStatistic final : public ISyncable {
 public:
  UserStatistic() = default;
  UserStatistic(UserGameStatisticType type, StatisticAggregate aggregate, bool keepHistory,
                std::string suffix = "");
  explicit UserStatistic(const StatisticProperties& properties);
  UserStatistic(const UserStatistic&) = delete;  // the children point back at it

  // The name that it is looked up by, and the one that the player reads.
  std::string statTypeStr() const;
  std::string name() const;

  // Returns the merged value. A value restored from PlayFab is no news: it counts as synced, and
  // reaches neither the history nor the children.
  int UpdateStatistic(int newValue, bool forceValueFromOldPlayfabData = false);
  int UpdateAggregateValue(std::optional<int> oldValue, int newValue) const;

  // Merges today and the `noOfDays` before it into `defaultValue`.
  int GetStatisticValueSinceXDays(int noOfDays, int defaultValue) const;
  void ClearOlderHistory();
  void ToggleHistoryAbility(bool keep) { keepHistory = keep; }

  // These two return whether anything changed.
  bool CreateResettableChildren(const std::vector<StatisticResetPeriods>& periods);
  bool AddConnectedAchievement(const JV_Achievement& achievement);
  // A file cannot hold the children's way back to their parent.
  void AdoptLoadedChildren();

  bool IsSynced() const override;
  void Sync(bool silent) override;

  // A `UserGameStatisticType`. A statistic of the game's own is an enum of its name, with one
  // value.
  AnyEnum statType;
  StatisticAggregate aggregate{};
  std::optional<int> value;
  int lastSyncedValue = 0;
  std::string suffix;  // shown after the value
  DateTime lastChangeTimeStamp = kNeverChanged;
  std::vector<StatisticHistoryItem> history;
  int HistoryCount = 30;  // days kept besides today
  bool keepHistory = false;
  std::vector<AchievementListItem> connectedAchievements;
  std::vector<ResettableStatisticChild> resettableChildren;

 private:
  std::optional<UserGameStatisticType> FrameworkType() const;
  void RecordToday(int newValue);

  // The file has a place for the children's subscriptions, which `resettableChildren` implies.
  std::nullptr_t StoredSubscriptions() const { return nullptr; }

  JV_RECORD(UserStatistic, (StoredSubscriptions, "OnStatisticValueUpdated"), (statType),
            (aggregate), (value), (lastSyncedValue), (suffix), (lastChangeTimeStamp), (history),
            (HistoryCount), (keepHistory), (connectedAchievements), (resettableChildren));
};

}  // namespace Jorvane
