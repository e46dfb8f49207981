/*
 * Merges an existing PlayFab account's progress into the local user data.
 * `SyncProgressWithPlayfab` waits for three answers together, then applies the display name, the
 * stored records and the leaderboard values in that order. Records and leaderboard values share
 * `RestoreValue`, so a statistic's own aggregate decides how remote and local numbers combine.
 */
#include <algorithm>

#include "core/settings/game_settings.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr char kUserStatsKey[] = "UserStatsJson";

// One statistic in the account's user data.
struct UserStatisticHelperClass {
  std::string statTypeStr;
  int value = 0;
  std::vector<AchievementListItem> connectedAchievements;
  JV_RECORD(UserStatisticHelperClass, (statTypeStr), (value), (connectedAchievements));
};

// The base name comes first, then one name for each reset period. The leaderboard statistic must
// exist by now, as the lookup's result is dereferenced.
std::vector<std::string> LeaderboardNames() {
  const UserStatistic& statistic =
      *UserData::userStats().GetUserStatistic(JV_GameSettings::Get().leaderboardStatistic);
  std::vector<std::string> names{statistic.statTypeStr()};
  for (const auto& period : statistic.resettableChildren) names.push_back(period.leaderboardName());
  return names;
}

// Only the framework's statistics are restored: null for any other name.
UserStatistic* RestoreValue(const std::string& name, int value) {
  // The match is exact, case included, and comes before the lookup, so a statistic of the game's
  // own is skipped even when it exists locally.
  if (!DescribeEnum(UserGameStatisticType{}).Find(name, /*ignoreCase=*/false)) return nullptr;
  UserStatistic* statistic = UserData::userStats().GetUserStatistic(name);
  if (statistic) statistic->UpdateStatistic(value, /*forceValueFromOldPlayfabData=*/true);
  return statistic;
}

void RestoreAchievement(UserStatistic& statistic, const AchievementListItem& achievement) {
  auto& connected = statistic.connectedAchievements;
  // Keyed by `nameKey`, so this adds no second entry: a known achievement is overwritten whole,
  // `timesCompleted` included, and a new one is appended.
  const auto own = std::ranges::find(connected, achievement.nameKey, &AchievementListItem::nameKey);
  (own != connected.end() ? *own : connected.emplace_back()) = achievement;
}

void RestoreProfile(const sdk::PlayerProfileModel& profile) {
  // An account without a name leaves the local one in place.
  if (profile.DisplayName.empty()) return;
  UserData::preferences().displayNameV2 = profile.DisplayName;
  UserData::preferences().Save();
}

void RestoreUserData(const sdk::GetUserDataResult& userData) {
  const auto json = userData.Data.find(kUserStatsKey);
  if (json == userData.Data.end()) return;
  for (const auto& record :
       FromJsonText<std::vector<UserStatisticHelperClass>>(json->second.Value)) {
    UserStatistic* statistic = RestoreValue(record.statTypeStr, record.value);
    if (!statistic) continue;
    for (const auto& achievement : record.connectedAchievements) {
      RestoreAchievement(*statistic, achievement);
    }
  }
}

}  // namespace

Task<> PlayfabUtils::SyncProgressWithPlayfab(bool silent) {
  using Method = PlayFabAPIMethods;
  Debug::Log("Account already there. Syncing local progress with playfab.");
  const auto profile = PlayfabCall(Method::GetPlayerProfile, GetPlayerProfileTask, {}, silent);
  const auto userData =
      PlayfabCall(Method::GetUserData, GetUserDataTask, {.Keys = {kUserStatsKey}}, silent);
  const auto statistics = PlayfabCall(Method::GetPlayerStatistics, GetPlayerStatisticsTask,
                                      {LeaderboardNames()}, silent);
  co_await WhenAll({profile, userData, statistics});

  RestoreProfile(profile.Result().PlayerProfile);
  RestoreUserData(userData.Result());
  // Runs after the stored records, so for a `Last` statistic found in both, the leaderboard's
  // value stands.
  for (const auto& [name, value] : statistics.Result().Statistics) RestoreValue(name, value);
  // The helpers change the statistics in memory only, and this one save covers them all.
  UserData::userStats().Save();
}

}  // namespace Jorvane
