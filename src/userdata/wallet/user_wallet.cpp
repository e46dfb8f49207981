/*
 * Changes currency balances and asks for uploads by raising an event. Gains and spends go through
 * ModifyCurrencyAmount, which records the debt to PlayFab and then announces the new amount; the
 * wallet saves after that, so listeners run before the save.
 */
#include "userdata/wallet/user_wallet.h"

#include <algorithm>
#include <stdexcept>

#include "userdata/counting.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/user_data_events.h"

namespace Jorvane {

void VirtualCurrency::SetAmount(int amount) {
  // Subtracts in 64 bits: from -1 to 2147483647 is a step of 2147483648, one more than an int
  // holds.
  const int difference = Saturated(std::int64_t{amount} - amount_);
  amount_ = amount;
  UserDataEvents::OnVCAmountChanged.Raise(*this, difference);
}

void VirtualCurrency::ModifyCurrencyAmount(int change) {
  // First, so that whoever hears of the new amount finds the two in step.
  amountUnsynced = SaturatedSum(amountUnsynced, change);
  SetAmount(SaturatedSum(amount_, change));
}

VirtualCurrency& UserWallet::mainCurrency() {
  // An index outside the list is reset to 0 for good, not just for this call.
  if (mainCurrencyIndex < 0 || mainCurrencyIndex >= std::ssize(vCurrencies)) mainCurrencyIndex = 0;
  return vCurrencies.at(mainCurrencyIndex);
}

VirtualCurrency& UserWallet::Currency(std::string_view shortCode) {
  const auto found = std::ranges::find(vCurrencies, shortCode, &VirtualCurrency::shortCode);
  if (found == vCurrencies.end()) throw std::out_of_range(fmt::format("No currency {}", shortCode));
  return *found;
}

void UserWallet::AddToCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately) {
  if (amount <= 0) return;
  Currency(shortCode).AddAmount(amount);
  Save(tryToSyncImmediately);
}

void UserWallet::RemoveFromCurrency(std::string_view shortCode, int amount,
                                    bool tryToSyncImmediately) {
  if (amount <= 0) return;
  Currency(shortCode).RemoveAmount(amount);
  Save(tryToSyncImmediately);
}

void UserWallet::AddPurchasedAmount(int vcAmount, VirtualCurrency* currency) {
  (currency ? *currency : mainCurrency()).AddPurchasedAmount(vcAmount);
  // Saves the credit before the forced upload is requested, so the purchase does not depend on it.
  Save(/*syncNow=*/true);
  ForceSync();
}

bool UserWallet::IsSynced() const {
  return std::ranges::all_of(vCurrencies, &VirtualCurrency::synced);
}

void UserWallet::Sync(bool) {
  // Stays quiet when nothing is owed, unlike ForceSync.
  if (!PlayfabSyncer::syncingWallet && !IsSynced())
    OnUploadWanted.Raise(*this, /*forceSync=*/false);
}

void UserWallet::ForceSync() {
  if (!PlayfabSyncer::syncingWallet) OnUploadWanted.Raise(*this, /*forceSync=*/true);
}

}  // namespace Jorvane
