#pragma once

#include <string>
#include <vector>

#include "core/settings/statistic_types.h"
#include "platform/engine/task.h"

namespace Jorvane {

class UserStatistics;

// The uploads to the player's PlayFab account.
class PlayfabSyncer {
 public:
  // Statistics stay on the device: these two complete at once and send nothing.
  static Task<> SyncUserData(UserStatistics&, std::vector<UserGameStatisticType>, bool /*silent*/) {
    co_return;
  }
  static Task<> SyncLeaderboardStatistics(UserStatistics&, std::vector<std::string> /*names*/,
                                          std::vector<StatisticResetPeriods>, bool /*silent*/) {
    co_return;
  }

  // Each is set while its upload runs, and holds back a second one.
  static inline bool syncingWallet = false;
  static inline bool syncingStats = false;
  static inline bool syncingPlayerData = false;
};

}  // namespace Jorvane
