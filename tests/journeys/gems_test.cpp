/*
 * Goes through the gem store as a player would, and compares the balance in two places: the app's
 * own state and the account that the embedded PlayFab keeps in a file. Faults, prices and offers
 * are served as files, before the launch or while the app runs, to make services fail, hang or
 * answer late. The sums start from a new player's 50 gems and the 100 of the handful, so a payment
 * that is lost or made twice shows in the totals.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/formats/files.h"
#include "support/journey.h"

namespace Jorvane {
namespace {

class GemJourney : public Journey {
 protected:
  int Gems() { return State()["gems"]; }
  // What the embedded PlayFab holds for its one player.
  Json Accounts() { return ParseJson(ReadFile(AccountsFile()))["accounts"]; }
  // Reads the first account, so a login must have created one before; a balance that the account
  // lacks counts as 0.
  int GemsOnBackEnd() {
    const Json accounts = Accounts();
    return accounts.front()["balances"].value("GE", 0);
  }
  std::filesystem::path AccountsFile() { return DataFolder() / "backend" / "playfab.json"; }

  // The login of the start-up fails; after that PlayFab works.
  void LaunchLoggedOut() {
    ExpectError("LoginWithCustomID");
    Serve("faults.json", R"({"playfab": {"fail": true}})");
    Launch();
    WaitFor("Play");
    // Lets the start-up login run into the fault before the fault is lifted.
    Wait(3);
    Serve("faults.json", "{}");
  }
  void OpenStore() {
    Tap("Gems");
    WaitFor("gems_video");
  }
  // Waits two seconds but checks nothing, so with a slow app store it returns while the purchase
  // is still pending.
  void Buy(std::string_view offer) {
    Tap(offer);
    Tap("ConfirmPurchase");
    Wait(2);
  }
  void CloseStore() {
    Tap("GemStore/Close");
    Wait(1);
  }
  // For one gem.
  void LookAtTheTricks() {
    Tap("TrickHistory");
    Tap("Close");
    Wait(1);
  }

  // Opens the store from the table, short of 5 gems for an undo.
  void RunOutOfGems() {
    Serve("remote_config.json", R"({"RCG_Cheat_1_Gems_Cost": "55"})");
    Launch();
    Wait(3);
    Tap("Play");
    Do("play 2");
    Tap("Undo");
    WaitFor("gems_video");
    EXPECT_TRUE(Shows("You have 50, and need 55 to undo your move."));
  }
  // Call this with the store open and at least 55 gems in hand. The balance is noted before the
  // second tap on Undo, and the price must then be gone from both the app and the back end: 150
  // becomes 95, and 60 becomes 5.
  void ExpectTheUndoToWork() {
    EXPECT_FALSE(Shows("Not enough gems"));
    const int gems = Gems();
    CloseStore();
    const std::size_t tricks = State()["game"]["trickHistoryList"].size();
    Tap("Undo");
    Wait(3);
    EXPECT_LT(State()["game"]["trickHistoryList"].size(), tricks);
    EXPECT_EQ(Gems(), gems - 55);
    EXPECT_EQ(GemsOnBackEnd(), gems - 55);
  }
};

TEST_F(GemJourney, APurchaseCoversTheShortfallAndACancelledOnePaysNothing) {
  RunOutOfGems();
  Tap("gems_handful");
  Tap("CancelPurchase");
  Wait(1);
  EXPECT_EQ(Gems(), 50);
  EXPECT_TRUE(Shows("Not enough gems"));

  Tap("gems_handful");
  WaitFor("ConfirmPurchase");
  EXPECT_TRUE(Shows("TEST PURCHASE"));
  Tap("ConfirmPurchase");
  WaitUntil([&] { return Shows("150"); }, 3);
  EXPECT_EQ(Gems(), 150);
  ExpectTheUndoToWork();
}

TEST_F(GemJourney, AVideoCoversTheShortfallUnlessItIsClosedEarly) {
  RunOutOfGems();
  Tap("gems_video");
  Tap("CloseAd");
  Wait(1);
  EXPECT_EQ(Gems(), 50);

  Tap("gems_video");
  Wait(7);
  if (CanTap("CloseAd")) Tap("CloseAd");
  Wait(1);
  EXPECT_EQ(Gems(), 60);
  ExpectTheUndoToWork();
}

TEST_F(GemJourney, AStoreClosedInMidPurchaseStillPaysOnce) {
  Serve("faults.json", R"({"app_store": {"delay": 6}})");
  Launch();
  OpenStore();
  Buy("gems_handful");
  EXPECT_FALSE(CanTap("gems_handful"));
  CloseStore();
  OpenStore();
  // About three of the six seconds of delay have gone by, so nothing is paid yet.
  EXPECT_EQ(Gems(), 50);

  Wait(10);
  EXPECT_EQ(Gems(), 150);
  Relaunch();
  Wait(5);
  EXPECT_EQ(Gems(), 150);
  EXPECT_EQ(GemsOnBackEnd(), 150);
}

TEST_F(GemJourney, APurchaseThatFailsSaysSoAndPaysNothing) {
  Serve("faults.json", R"({"app_store": {"fail": true}})");
  ExpectError("app_store is unavailable");
  Launch();
  OpenStore();
  Buy("gems_handful");
  Tap("btnOK");
  WaitFor("gems_handful");
  EXPECT_EQ(Gems(), 50);
}

TEST_F(GemJourney, TheBundleRemovesAdsAndThatOfferGoesAway) {
  Serve("playfab/stores/GemStore_V1.2.0.json", R"([{"ItemId": "gems_video"},
      {"ItemId": "royal_bundle", "VirtualCurrencyPrices": {"RM": 699}},
      {"ItemId": "remove_ads", "VirtualCurrencyPrices": {"RM": 299}}])");
  Launch();
  OpenStore();
  EXPECT_TRUE(CanTap("remove_ads"));
  Buy("royal_bundle");
  EXPECT_EQ(Gems(), 900);
  EXPECT_FALSE(CanTap("remove_ads"));
  EXPECT_TRUE(Shows("No more ads"));

  Relaunch();
  OpenStore();
  EXPECT_FALSE(Shows("No more ads"));
  EXPECT_TRUE(CanTap("royal_bundle"));
}

TEST_F(GemJourney, WhatWasSpentOfflineGoesUpWithTheNextChangeAndOnlyOnce) {
  Launch();
  OpenStore();
  Buy("gems_handful");
  CloseStore();
  Tap("Play");
  Do("play 1");

  ExpectError("SubtractUserVirtualCurrency");
  Do("network off");
  LookAtTheTricks();
  LookAtTheTricks();
  EXPECT_EQ(Gems(), 148);
  EXPECT_EQ(GemsOnBackEnd(), 150);

  // The first look after the relaunch uploads the 2 gems owed plus its own: 150 - 3 = 147. The
  // second round takes 1 more, to 146; sending the old debt again would leave 144.
  for (const int gems : {147, 146}) {
    // A killed app cannot save on its way out, so what it owes has to be stored already.
    Kill();
    Relaunch();
    Tap("Play");
    Do("play 1");
    LookAtTheTricks();
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(GemsOnBackEnd(), gems);
  }
}

TEST_F(GemJourney, AReturningAccountIsRestored) {
  LaunchLoggedOut();
  Quit();
  // Taken before a login has succeeded, so this pair holds the identity and a wallet without the
  // later purchase.
  const std::string prefs = ReadFile(DataFolder() / "Prefs");
  const std::string wallet = ReadFile(DataFolder() / "Wallet");
  Launch();
  OpenStore();
  Buy("gems_handful");
  Quit();

  // The same identity, with none of what it has done online.
  WriteFileAtomically(DataFolder() / "Prefs", prefs);
  WriteFileAtomically(DataFolder() / "Wallet", wallet);
  // The second launch checks that the 200 gems stay as they are and are not added up again.
  for (int launch = 0; launch < 2; ++launch) {
    Relaunch();
    Wait(5);
    EXPECT_EQ(Gems(), 150 + 50);  // A new install's own gems come on top.
    EXPECT_EQ(Calls("playfab", "GetPlayerProfile").size(), 1);
  }
  EXPECT_EQ(Accounts().size(), 1);
}

TEST_F(GemJourney, ALoginThatHangsFreesTheScreenAfterTenSeconds) {
  LaunchLoggedOut();
  Serve("faults.json", R"({"playfab": {"hang": true}})");
  Tap("Gems");
  // Together with the later wait this brackets the limit: still locked at 9.5 s, free by 11.5 s.
  Wait(9.5);
  EXPECT_FALSE(CanTap("Close"));
  Wait(2);
  EXPECT_TRUE(CanTap("Close"));
  CloseStore();
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(GemJourney, OfflineTheStoreShowsItsErrorAndClosesAndOpensOnceBackOnline) {
  ExpectError("GetCatalogItems");
  LaunchLoggedOut();
  Do("network off");
  Tap("Gems");
  WaitFor("btnOK");
  EXPECT_TRUE(Shows("The store can’t be reached"));
  Tap("btnOK");
  Wait(1);
  EXPECT_THAT(State()["windows"], testing::IsEmpty());

  Do("network on");
  OpenStore();
}

struct GemStoreLayouts : GemJourney, testing::WithParamInterface<std::tuple<int, std::string>> {};

TEST_P(GemStoreLayouts, EverythingFitsAndTheLastOfferCanBeReached) {
  // A copy, so the locale added below does not end up in the shared list of screens.
  auto flags = kScreens[std::get<0>(GetParam())];
  flags.insert(flags.end(), {"--locale", std::get<1>(GetParam())});
  Launch(flags);
  OpenStore();
  ExpectSoundLayout();
  Do("wheel gems_video -20");
  ExpectSoundLayout();
  // The tap proves that the offer can be reached after scrolling; its purchase dialog is cancelled
  // before the next control is used.
  Tap("remove_ads");
  ExpectSoundLayout();
  Tap("CancelPurchase");
  Tap("MoreAboutGems");
  ExpectSoundLayout();
  EXPECT_EQ(State()["windows"].back(), "MoreAboutGemsSheet");
}

INSTANTIATE_TEST_SUITE_P(, GemStoreLayouts,
                         testing::Values(std::tuple(0, "de-DE"), std::tuple(0, "es-ES"),
                                         std::tuple(0, "fr-FR"), std::tuple(1, "en-US"),
                                         std::tuple(2, "de-DE")));

}  // namespace
}  // namespace Jorvane
