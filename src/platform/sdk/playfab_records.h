#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/formats/record.h"

// PlayFab's answers that the user data takes in, with the members that the app reads.

namespace Jorvane::sdk {

struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string CustomData;
  JV_RECORD(CatalogItem, (ItemId), (ItemClass), (DisplayName), (CustomData));
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
  JV_RECORD(GetCatalogItemsResult, (Catalog));
};

struct GetUserInventoryResult {
  std::map<std::string, int> VirtualCurrency;  // balances by currency code
  JV_RECORD(GetUserInventoryResult, (VirtualCurrency));
};

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;
  JV_RECORD(GetTitleDataResult, (Data));
};

}  // namespace Jorvane::sdk
