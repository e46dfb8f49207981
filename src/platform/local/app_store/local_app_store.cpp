/*
 * Plays the app store from a listing in "app_store.json", with texts and prices picked by the
 * device's locale. Purchase looks the product up, asks the player in a dialog and, after a yes,
 * makes a round trip to the backend. The listing is requested anew for each price and purchase.
 */
#include "platform/local/app_store/local_app_store.h"

#include <nlohmann/json.hpp>

#include "platform/formats/culture.h"
#include "platform/local/app_store/purchase_dialog.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

CultureInfo DeviceCulture() {
  return CultureInfo(sdk::Get<sdk::Device>().Facts().locale);
}

std::string Translate(std::map<std::string, std::string> translations) {
  const std::string language = DeviceCulture().Language();
  // A language without a translation falls back to English, and a text without English comes out
  // empty. The map is a copy, so the lookup may add to it.
  return translations[translations.contains(language) ? language : "en"];
}

std::optional<std::string> PriceIn(const CultureInfo& culture,
                                   const std::map<std::string, double>& prices) {
  // Prices are keyed by currency code, so "en-US" looks for "USD". Nothing is converted from
  // another currency.
  const auto price = prices.find(culture.ISOCurrencySymbol());
  if (price == prices.end()) return std::nullopt;
  return culture.FormatCurrency(price->second);
}

}  // namespace

LocalAppStore::Listing LocalAppStore::ReadListing() const {
  return FromJson<Listing>(backend_->ReadMergedJson("app_store.json"));
}

std::optional<std::string> LocalAppStore::LocalizedPrice(const std::string& productId) const {
  // An unknown product has no prices and so gives none, whereas Purchase throws for it.
  return PriceIn(DeviceCulture(), ReadListing().products[productId].prices);
}

Task<bool> LocalAppStore::Purchase(std::string productId) {
  Listing listing = ReadListing();
  if (!listing.products.contains(productId)) {
    throw sdk::ServiceError("The app store has no product " + productId);
  }
  const Product& product = listing.products[productId];
  const std::string dollars = PriceIn(CultureInfo("en-US"), product.prices).value_or("");
  const bool confirmed = co_await AskToConfirmPurchase({
      .product = Translate(product.title),
      .price = PriceIn(DeviceCulture(), product.prices).value_or(dollars),
      .testMark = Translate(listing.texts["testMark"]),
      .notice = Translate(listing.texts["notice"]),
      .confirm = Translate(listing.texts["confirm"]),
      .cancel = Translate(listing.texts["cancel"]),
  });
  // A failed round trip throws out of Purchase, so true means that the backend has answered. A
  // refusal never reaches it.
  if (confirmed) co_await backend_->RoundTrip("app_store", "Purchase", {{"productId", productId}});
  co_return confirmed;
}

}  // namespace Jorvane::local
