/*
 * Builds an offer in two layers: the catalog item's class picks the kind and its custom data fills
 * the fields, then the store's entry adds the id, the description and the price. A bundle converts
 * its members through the same function that converted it, and a walk over its contents beforehand
 * keeps that recursion finite. Errors are thrown while an item is converted, then caught and
 * logged for that item alone, which becomes null.
 */
#include "monetization/store/store_item_conversion.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/log/debug.h"
#include "userdata/counting.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr char kBundleClass[] = "JV_StoreBundle";

template <typename Kind>
std::shared_ptr<Kind> FromCustomData(const sdk::CatalogItem& catalogItem) {
  auto item = std::make_shared<Kind>();
  // No custom data is not an error: the item keeps its default values.
  if (catalogItem.CustomData.empty()) return item;
  PopulateFromJsonText<JV_StoreItemGems>(*item, catalogItem.CustomData);
  for (auto* address : {&item->thumbnailAddress, &item->cardImageOverride}) {
    if (*address) (*address)->assetBundleName = ToLower((*address)->assetBundleName);
  }
  return item;
}

// Adds the ids of all that lies in a bundle, however deep.
void CollectContents(const sdk::CatalogItem& item, std::set<std::string>& ids) {
  if (item.ItemClass != kBundleClass || !item.Bundle) return;
  for (const std::string& id : item.Bundle->BundledItems) {
    const sdk::CatalogItem* member = UserData::GetCatalogItemById(id);
    // An id seen before is not entered again, so the walk ends even when the catalog has a loop.
    if (ids.insert(id).second && member) CollectContents(*member, ids);
  }
}

std::shared_ptr<JV_StoreBundle> ToBundle(const sdk::CatalogItem& catalogItem) {
  if (!catalogItem.Bundle) throw std::runtime_error("The bundle has no contents");
  std::set<std::string> contents;
  CollectContents(catalogItem, contents);
  // If A holds B and B holds A, the walk from A collects B and then A, and the conversion stops
  // here instead of recursing forever.
  if (contents.contains(catalogItem.ItemId)) throw std::runtime_error("The bundle contains itself");

  const auto bundle = FromCustomData<JV_StoreBundle>(catalogItem);
  // Whatever number the custom data gave is dropped, and the total comes from the members: 100 and
  // 250 make 350.
  bundle->gemsToAward = 0;
  for (const std::string& id : catalogItem.Bundle->BundledItems) {
    const sdk::CatalogItem* found = UserData::GetCatalogItemById(id);
    if (!found) throw std::runtime_error(fmt::format("The catalog has no item {}", id));
    const StoreItemPtr& member =
        bundle->items.emplace_back(ConvertCatalogItemToJVStoreItem(*found));
    // A member that failed to convert stays in the list as null and adds no gems; the bundle
    // itself survives.
    if (member) bundle->gemsToAward = SaturatedSum(bundle->gemsToAward, member->gemsToAward);
  }
  return bundle;
}

}  // namespace

std::shared_ptr<JV_StoreItemGems> ConvertCatalogItemToJVStoreItem(
    const sdk::CatalogItem& catalogItem) {
  const std::string& kind = catalogItem.ItemClass;
  try {
    if (kind == "JV_StoreItem_GemBundle")
      return FromCustomData<JV_StoreItem_GemBundle>(catalogItem);
    if (kind == "JV_StoreItem_RemoveAds")
      return FromCustomData<JV_StoreItem_RemoveAds>(catalogItem);
    if (kind == "JV_StoreItem_RewardedVideo") {
      return FromCustomData<JV_StoreItem_RewardedVideo>(catalogItem);
    }
    if (kind == kBundleClass) return ToBundle(catalogItem);
  } catch (const std::exception& error) {
    Debug::LogError(fmt::format("Trying to deserialize {} to class {}.", catalogItem.ItemId, kind));
    Debug::LogException(error, ExceptionSource::JV);
  }
  return nullptr;
}

StoreItemPtr ConvertStoreItemToJVStoreItemGem(const sdk::StoreItem& storeItem) {
  const sdk::CatalogItem* catalogItem = UserData::GetCatalogItemById(storeItem.ItemId);
  const auto item = catalogItem ? ConvertCatalogItemToJVStoreItem(*catalogItem) : nullptr;
  if (!item) return nullptr;

  item->itemId = storeItem.ItemId;
  item->storeDescription = catalogItem->DisplayName;
  // The first currency with a price wins: an entry with 199 in RM and 500 in GE costs 199 RM. With
  // neither, the price stays 0 in GE.
  for (const JV_Currencies currency : {JV_Currencies::RM, JV_Currencies::GE}) {
    const auto price = storeItem.VirtualCurrencyPrices.find(EnumName(currency));
    if (price == storeItem.VirtualCurrencyPrices.end()) continue;
    // The field is unsigned, so a negative price would wrap round to a huge one.
    item->price = std::max(price->second, 0);
    item->currencyKey = currency;
    break;
  }
  return item;
}

}  // namespace Jorvane
