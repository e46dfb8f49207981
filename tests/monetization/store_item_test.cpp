/*
 * Checks how a catalog entry and an offer's prices become a store item. The fixture serves the
 * catalog and loads it once, then Offer converts one id at a time against it. Unknown ids and
 * classes give null quietly, while broken entries give null and one logged error.
 */
#include <gmock/gmock.h>

#include "monetization/store/store_item_conversion.h"
#include "support/playfab_fixture.h"

namespace Jorvane {
namespace {

constexpr char kCatalog[] = R"([
  {"ItemId": "pack", "ItemClass": "JV_StoreItem_GemBundle", "DisplayName": "Pack", "CustomData": {
    "GEMSTOAWARD": 100, "price": 1, "itemId": "forged",
    "thumbnailAddress": {"assetBundleName": "GemStore", "spriteABAlias": "Pouch"}}},
  {"ItemId": "quiet", "ItemClass": "JV_StoreItem_RemoveAds", "CustomData": {"gemsToAward": 50}},
  {"ItemId": "bare", "ItemClass": "JV_StoreItem_RewardedVideo"},
  {"ItemId": "hat", "ItemClass": "Hat"},
  {"ItemId": "garbled", "ItemClass": "JV_StoreItem_GemBundle", "CustomData": "{"},
  {"ItemId": "both", "ItemClass": "JV_StoreBundle", "CustomData": {"gemsToAward": 9},
   "Bundle": {"BundledItems": ["pack", "hat", "quiet"]}},
  {"ItemId": "double", "ItemClass": "JV_StoreBundle", "Bundle": {"BundledItems": ["both", "both"]}},
  {"ItemId": "hollow", "ItemClass": "JV_StoreBundle"},
  {"ItemId": "torn", "ItemClass": "JV_StoreBundle", "Bundle": {"BundledItems": ["pack", "gone"]}},
  {"ItemId": "self", "ItemClass": "JV_StoreBundle", "Bundle": {"BundledItems": ["pack", "self"]}},
  {"ItemId": "hen", "ItemClass": "JV_StoreBundle", "Bundle": {"BundledItems": ["egg"]}},
  {"ItemId": "egg", "ItemClass": "JV_StoreBundle", "Bundle": {"BundledItems": ["hen"]}}
])";

class StoreItems : public PlayfabTest {
 protected:
  StoreItems() : PlayfabTest({.locale = "de-DE"}) {
    Serve("playfab/catalogs/Test.json", kCatalog);
    Await(UserData::GetCatalogItems("Test", false));
  }

  static StoreItemPtr Offer(std::string id, std::map<std::string, int> prices = {}) {
    return ConvertStoreItemToJVStoreItemGem({std::move(id), std::move(prices)});
  }
};

TEST_F(StoreItems, CustomDataSetsTheLookAndTheGemsButNeitherIdNorPrice) {
  const StoreItemPtr pack = Offer("pack", {{"GE", 500}, {"RM", 199}});
  // The catalog spells this key GEMSTOAWARD, so keys of the custom data are matched whatever their
  // case.
  EXPECT_EQ(pack->gemsToAward, 100);
  EXPECT_EQ(pack->thumbnailAddress, ABAddress("gemstore", "Pouch"));
  EXPECT_EQ(pack->itemId, "pack");
  // RM wins over GE when both are offered. Prices count hundredths: 199 prints as $1.99, and a
  // lone GE of 500 as $5.00.
  EXPECT_EQ(pack->currencyKey, JV_Currencies::RM);
  EXPECT_EQ(pack->GetLocalizedPriceToString(), "$1.99");

  EXPECT_EQ(Offer("pack", {{"GE", 500}})->GetLocalizedPriceToString(), "$5.00");
  EXPECT_EQ(Offer("bare")->price, 0);
  // Served after `pack` was converted, so the price text is looked up when asked for. The app
  // store's price then replaces $1.99, written the German way.
  Serve("app_store.json", R"({"products": {"pack": {"prices": {"EUR": 2.49}}}})");
  EXPECT_EQ(pack->GetLocalizedPriceToString(), "2,49\u00A0€");
}

TEST_F(StoreItems, ABundleAwardsWhatItsMembersDo) {
  // The 100 of "pack" and the 50 of "quiet" make 150: the bundle's own 9 does not count and "hat"
  // is skipped. "double" holds "both" twice, hence 300.
  EXPECT_EQ(Offer("both")->gemsToAward, 150);
  EXPECT_TRUE(Offer("both")->RemovesAds());
  EXPECT_EQ(Offer("double")->gemsToAward, 300);
  EXPECT_FALSE(Offer("pack")->RemovesAds());
}

TEST_F(StoreItems, WhatIsUnknownIsPassedOverAndWhatIsBrokenIsReported) {
  EXPECT_FALSE(Offer("hat"));
  EXPECT_FALSE(Offer("gone"));
  EXPECT_EQ(CountLogged("Trying to deserialize"), 0);

  ExpectError("");
  for (const char* id : {"garbled", "hollow", "torn", "self", "hen"}) {
    EXPECT_FALSE(Offer(id)) << id;
    // The text stops at JV_Store so that it fits the class of "garbled" as well as the bundles.
    // One report is expected even for loops, such as "hen" and "egg" holding each other.
    EXPECT_EQ(CountLogged(fmt::format("Trying to deserialize {} to class JV_Store", id)), 1) << id;
  }
}

}  // namespace
}  // namespace Jorvane
