#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/playfab_records.h"
#include "userdata/achievements/user_achievements.h"
#include "userdata/localization/user_localization.h"
#include "userdata/preferences/user_preferences.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_onboarding.h"
#include "userdata/wallet/user_wallet.h"

namespace Jorvane {

// Everything that the player can lose, in six parts with a file each. A part is saved whole by the
// operation that changes it, so nothing is left to do at quit.
//
// No "Prefs" file means a first launch, and every part starts afresh. A file that does not read
// back is set aside and costs only its own part; if that is "Prefs", the player gets a new
// identity and keeps the rest.
class UserData {
 public:
  // The start-up: `Load`, then an identity and a new player's defaults where they are lacking.
  static void InitUserData();
  static void Load();
  static void AssignPWKID();
  static std::string CreateNewUserId();
  static void PopulateUserDataWithDefaultValues();

  // The parts exist from `Load` until the app quits.
  static bool IsLoaded();
  static UserPreferences& preferences();
  static UserWallet& wallet();
  static UserStatistics& userStats();
  static UserLocalization& userLocalization();
  static UserOnboarding& userOnboarding();
  static UserAchievements& achievements();

  // Whether the app has been updated since it was installed.
  static bool OldUser();

  // Empty before the first login.
  static const std::string& playfabPlayerId();
  static void SetPlayfabPlayerId(std::string id);

  // The store catalog, kept for the run. No answer, as after a failed call, changes nothing.
  static Task<> GetCatalogItems(std::string catalogName, bool silent);
  static void UpdateCatalogItems(const std::optional<sdk::GetCatalogItemsResult>& result);
  static bool HasCatalogItems();
  static const sdk::CatalogItem* GetCatalogItemById(std::string_view itemId);

  // Starts a check of the wallet against PlayFab's balance.
  static void GetUserInventory(bool silent);
  static void UpdateUserInventory(const std::optional<sdk::GetUserInventoryResult>& result);
  // Takes up what PlayFab holds beyond what was expected. Holding less is only reported: the player
  // never loses gems to the back end.
  static void CheckWalletAgainstPlayfabCurrentValue(VirtualCurrency& currency, int playfabAmount);

  static void AddConnectedAchievementToStatistic(const JV_Achievement& achievement,
                                                 UserGameStatisticType matchingStatistic);
  static void AchievementCompleted(const JV_Achievement& achievement);

  // The preferences were created in this run.
  static inline bool userPrefsJustCreated = false;
  // A restore of the progress from PlayFab is due.
  static inline bool forceToSyncProgressWithPlayfab = false;

  // The text of a key, for the names of statistics and achievements. Handed in at start-up; until
  // then a key stands for itself.
  static inline std::function<std::string(const std::string& key,
                                          const std::vector<std::string>& arguments)>
      localize = [](const std::string& key, const auto&) { return key; };
};

}  // namespace Jorvane
