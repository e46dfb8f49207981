#pragma once

#include "monetization/store/store_item.h"
#include "platform/engine/task.h"

namespace Jorvane {

// Buys an item through the app store and grants it. False when the player cancels; throws when the
// app store fails. It belongs to no window, so what was paid for arrives whatever has closed since.
Task<bool> PurchaseStoreItem(StoreItemPtr item);

}  // namespace Jorvane
