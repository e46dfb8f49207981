/*
 * Turns an offer's price into text and tells whether a bundle switches ads off.
 */
#include "monetization/store/store_item.h"

#include <algorithm>

#include "platform/formats/culture.h"
#include "platform/sdk/app_store.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

std::string JV_StoreItem::PriceToString() const {
  // The price is in hundredths: 199 is formatted as 1.99.
  return CultureInfo("en-US").FormatCurrency(price / 100.0);
}

std::string JV_StoreItem::GetLocalizedPriceToString() const {
  return sdk::Get<sdk::AppStore>().LocalizedPrice(itemId).value_or(PriceToString());
}

bool JV_StoreBundle::RemovesAds() const {
  // A null member matches no kind, so it is passed over.
  return std::ranges::any_of(items, IsKind<JV_StoreItem_RemoveAds>);
}

}  // namespace Jorvane
