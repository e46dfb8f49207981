#pragma once

#include <string>
#include <vector>

#include "core/settings/statistic_types.h"
#include "platform/engine/task.h"

namespace Jorvane {

class UserPreferences;
class UserStatistics;
class UserWallet;
class VirtualCurrency;

// The uploads to the player's PlayFab account.
class PlayfabSyncer {
 public:
  // The local name changes once PlayFab has accepted it. A failure is thrown, unless `silent`.
  static Task<> UpdateUserDisplayName(UserPreferences& userPreferences, std::string newDisplayName,
                                      bool silent);

  // Uploads one currency, and saves. The others wait for the wallet's next save.
  static Task<> SyncWallet(UserWallet& userWallet, bool silent, bool forceSync);
  // Sends what is unsynced, and checks the balance that comes back. False when nothing is owed.
  static Task<bool> SyncCurrency(VirtualCurrency& vc, bool silent);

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
