/*
 * Uploads the display name and the unsynced currency amounts to PlayFab. A currency's pending
 * change is sent as one addition or subtraction; the accepted part is then taken off what is owed,
 * the returned balance is checked and the wallet saved. The name and wallet uploads swallow
 * failures when `silent`, while `SyncCurrency` lets them through to its caller.
 */
#include "userdata/playfab/playfab_syncer.h"

#include "core/common/raised_flag.h"
#include "userdata/counting.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

Task<sdk::ModifyUserVirtualCurrencyResult> SendChange(const std::string& shortCode, int change,
                                                      bool silent) {
  if (change > 0) {
    return PlayfabUtils::PlayfabCall(PlayFabAPIMethods::AddVitualCurrency,
                                     PlayfabUtils::AddVirtualCurrencyTask, {change, shortCode},
                                     silent);
  }
  // Negated in 64 bits because the lowest `int` has no positive counterpart: -2147483648 is sent
  // as 2147483647.
  return PlayfabUtils::PlayfabCall(PlayFabAPIMethods::SubtractVirtualCurrency,
                                   PlayfabUtils::SubtractVirtualCurrencyTask,
                                   {Saturated(-std::int64_t{change}), shortCode}, silent);
}

}  // namespace

Task<> PlayfabSyncer::UpdateUserDisplayName(UserPreferences& userPreferences,
                                            std::string newDisplayName, bool silent) {
  Debug::Log("Updating Player Display Name");
  try {
    co_await PlayfabUtils::PlayfabCall(PlayFabAPIMethods::UpdateDisplayName,
                                       PlayfabUtils::UpdateUserTitleDisplayNameTask,
                                       {newDisplayName}, silent);
    // Reached only once PlayFab has accepted the name; a refusal throws above and leaves the old
    // one.
    userPreferences.displayNameV2 = newDisplayName;
    userPreferences.Save();
    Debug::Log("Updating Player Display Name Completed");
  } catch (const std::exception&) {
    if (!silent) throw;
  }
}

Task<> PlayfabSyncer::SyncWallet(UserWallet& userWallet, bool silent, bool forceSync) {
  const RaisedFlag syncing(syncingWallet);
  try {
    for (VirtualCurrency& currency : userWallet.vCurrencies) {
      if (currency.synced() && !forceSync) continue;
      if (!co_await SyncCurrency(currency, silent)) continue;
      // Stored at once: a restart with the old amount would send the same change again.
      userWallet.Save(/*syncNow=*/true);
      break;
    }
  } catch (const std::exception&) {
    if (!silent) throw;
  }
}

Task<bool> PlayfabSyncer::SyncCurrency(VirtualCurrency& vc, bool silent) {
  if (vc.synced()) co_return false;
  // With 50 owed and 20 more won during this wait, 50 is accepted and 70 - 50 = 20 stays owed.
  const auto accepted = co_await SendChange(vc.shortCode, vc.amountUnsynced, silent);
  // What was won or spent in the meantime is still owed.
  vc.amountUnsynced = Saturated(std::int64_t{vc.amountUnsynced} - accepted.BalanceChange);
  UserData::CheckWalletAgainstPlayfabCurrentValue(vc, accepted.Balance);
  co_return true;
}

}  // namespace Jorvane
