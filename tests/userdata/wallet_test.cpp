#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "userdata/player_fixture.h"
#include "userdata/playfab/playfab_syncer.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

class Wallet : public PlayerFixture {
 protected:
  Wallet() {
    UserDataEvents::OnVCAmountChanged.Subscribe(
        listener, [this](const VirtualCurrency&, int change) { changes.push_back(change); });
  }

  VirtualCurrency& gems() { return wallet().mainCurrency(); }

  std::vector<int> changes;
};

TEST_F(Wallet, GainsAndSpendsAreReportedSavedAndOwed) {
  wallet().AddToCurrency("GE", 5, false);
  wallet().RemoveFromCurrency("GE", 60, false);
  wallet().AddToCurrency("GE", 0, false);
  wallet().RemoveFromCurrency("GE", -5, false);
  EXPECT_THROW(wallet().AddToCurrency("RM", 1, false), std::out_of_range);
  Launch();
  wallet().mainCurrencyIndex = 3;

  EXPECT_THAT(changes, ElementsAre(5, -60));
  EXPECT_EQ(gems().amount(), -5);
  EXPECT_EQ(gems().amountUnsynced, -5);
}

TEST_F(Wallet, AsksForAnUploadOnlyWhenOneIsOwedAndNoneRuns) {
  std::vector<bool> forced;
  UserWallet::OnUploadWanted.Subscribe(listener,
                                       [&](UserWallet&, bool force) { forced.push_back(force); });

  wallet().AddToCurrency("GE", 1, false);
  wallet().RemoveFromCurrency("GE", 51, true);  // which leaves nothing owed
  wallet().AddPurchasedAmount(100);
  PlayfabSyncer::syncingWallet = true;
  wallet().AddPurchasedAmount(100);

  EXPECT_THAT(forced, ElementsAre(false, true));
}

TEST_F(Wallet, TheBackEndsBalanceRaisesTheAmountAndNeverLowersIt) {
  gems().amountUnsynced = 10;  // so it should hold 40
  ExpectError("Amount local:50, Amount local unsynced: 10, Amout on playfab: 39");

  UserData::UpdateUserInventory(std::nullopt);
  UserData::UpdateUserInventory(sdk::GetUserInventoryResult{{{"RM", 999}}});
  for (const int balance : {39, 40, 100}) {
    UserData::UpdateUserInventory(sdk::GetUserInventoryResult{{{"GE", balance}}});
  }
  Launch();

  EXPECT_THAT(changes, ElementsAre(60));
  EXPECT_EQ(gems().amount(), 110);
  EXPECT_EQ(gems().amountUnsynced, 10);
}

TEST_F(Wallet, ABalanceThatMayHoldAnUploadUnderWayCountsNothingTwice) {
  gems().amountUnsynced = 10;  // the back end holds 40, and 50 once the upload is accepted
  PlayfabSyncer::syncingWallet = true;
  UserData::UpdateUserInventory(sdk::GetUserInventoryResult{{{"GE", 50}}});
  PlayfabSyncer::syncingWallet = false;

  EXPECT_EQ(gems().amount(), 50);
  EXPECT_THAT(changes, testing::IsEmpty());
}

}  // namespace
}  // namespace Jorvane
