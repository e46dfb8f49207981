#pragma once

#include <memory>

#include "monetization/store/store_item.h"
#include "platform/sdk/playfab_records.h"

// From PlayFab's records to offers, by way of the user data's catalog.

namespace Jorvane {

// The offer of a store's entry, with its price. Null when the catalog has no usable item for it.
StoreItemPtr ConvertStoreItemToJVStoreItemGem(const sdk::StoreItem& storeItem);

// Null for an item of another class. Also null, and logged, when its custom data does not parse, or
// it is a bundle that has no contents, has a member missing from the catalog, or contains itself.
std::shared_ptr<JV_StoreItemGems> ConvertCatalogItemToJVStoreItem(
    const sdk::CatalogItem& catalogItem);

}  // namespace Jorvane
