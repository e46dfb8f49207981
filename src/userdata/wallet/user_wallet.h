#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "platform/engine/event.h"
#include "platform/formats/record.h"

namespace Jorvane {

// PlayFab's codes for real money and for gems.
JV_ENUM(JV_Currencies, (RM), (GE));

// A gain or a spend is final at once, and waits in `amountUnsynced` until PlayFab has accepted it.
// So PlayFab is believed to hold `amount() - amountUnsynced`.
class VirtualCurrency {
 public:
  VirtualCurrency() = default;
  VirtualCurrency(std::string name, std::string code)
      : vcName(std::move(name)), shortCode(std::move(code)) {}

  int amount() const { return amount_; }
  // Raises `UserDataEvents::OnVCAmountChanged`, even for no difference.
  void SetAmount(int amount);
  bool synced() const { return amountUnsynced == 0; }

  // These change the amount and owe the change to PlayFab. They do not save.
  void ModifyCurrencyAmount(int change);
  void AddAmount(int gain) { ModifyCurrencyAmount(gain); }
  void AddPurchasedAmount(int gain) { ModifyCurrencyAmount(gain); }
  void RemoveAmount(int spend) { ModifyCurrencyAmount(-spend); }

  std::string vcName;
  std::string shortCode;
  int amountUnsynced = 0;

 private:
  int amount_ = 0;
  JV_RECORD(VirtualCurrency, (vcName), (shortCode), (amount_, "amount", "_amount"),
            (amountUnsynced));
};

class UserWallet final : public SaveableUserProperty<UserWallet> {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserWallet";

  // Asks for an upload to PlayFab: of what is unsynced, or when forced of every currency.
  static inline Event<UserWallet&, bool /*forceSync*/> OnUploadWanted;

  VirtualCurrency& mainCurrency();

  // An amount of 0 or less does nothing, and an unknown code throws `std::out_of_range`. A spend
  // may leave less than nothing: the caller compares the price first.
  void AddToCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately);
  void RemoveFromCurrency(std::string_view shortCode, int amount, bool tryToSyncImmediately);
  // Credits a completed purchase, by default to the main currency.
  void AddPurchasedAmount(int vcAmount, VirtualCurrency* currency = nullptr);

  void OnLoad() override {}
  bool IsSynced() const override;
  // Neither asks for an upload while one is running.
  void Sync(bool silent) override;
  void ForceSync();

  int mainCurrencyIndex = 0;
  std::vector<VirtualCurrency> vCurrencies;  // never empty once loaded
  JV_RECORD(UserWallet, (mainCurrencyIndex), (vCurrencies), (objectFile));

 private:
  VirtualCurrency& Currency(std::string_view shortCode);
};

}  // namespace Jorvane
