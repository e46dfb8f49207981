#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/ab_address.h"
#include "platform/formats/record.h"
#include "userdata/wallet/user_wallet.h"

// The gem store's offers. Each of the four kinds is named after the item class that it has in
// PlayFab's catalog.

namespace Jorvane {

struct JV_StoreItem {
  virtual ~JV_StoreItem() = default;

  std::string PriceToString() const;  // "$1.99"
  // The app store's own text, where it has one.
  std::string GetLocalizedPriceToString() const;

  // From the store's entry and the catalog.
  std::string itemId;       // also the product id with the app store
  std::uint32_t price = 0;  // in hundredths
  JV_Currencies currencyKey = JV_Currencies::GE;
  std::string storeDescription;

  // From the catalog item's custom data.
  int discount = 0;      // in percent
  std::string titleKey;  // its "{0}" is the number of gems
  bool highlighted = false;
  bool invertColors = false;
  std::optional<ABAddress> thumbnailAddress;
  std::optional<ABAddress> cardImageOverride;
};

struct JV_StoreItemGems : JV_StoreItem {
  // Whether buying it switches ads off.
  virtual bool RemovesAds() const { return false; }

  int gemsToAward = 0;
  // All that custom data may set.
  JV_RECORD(JV_StoreItemGems, (discount), (titleKey), (highlighted), (invertColors),
            (thumbnailAddress), (cardImageOverride), (gemsToAward));
};

using StoreItemPtr = std::shared_ptr<const JV_StoreItemGems>;

struct JV_StoreItem_GemBundle : JV_StoreItemGems {};

struct JV_StoreItem_RewardedVideo : JV_StoreItemGems {};

struct JV_StoreItem_RemoveAds : JV_StoreItemGems {
  bool RemovesAds() const override { return true; }
};

// Awards what its members do.
struct JV_StoreBundle : JV_StoreItemGems {
  bool RemovesAds() const override;

  std::vector<StoreItemPtr> items;  // null for a member that could not be converted
};

template <typename Kind>
bool IsKind(const StoreItemPtr& item) {
  return dynamic_cast<const Kind*>(item.get()) != nullptr;
}

}  // namespace Jorvane
