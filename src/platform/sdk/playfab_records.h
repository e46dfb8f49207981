/*
 * Holds the plain data that `PlayFabClientAPI` passes to its success callbacks. Results wrap the
 * smaller records, such as catalog items and leaderboard entries. Where a type has a `JV_RECORD`
 * list, that list names every member, so a new member has to be added in both places.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/record.h"

// PlayFab's answers, with the members that the app reads.

namespace Jorvane::sdk {

struct LoginResult {
  std::string PlayFabId;
  bool NewlyCreated = false;
};

// The player's own.

struct PlayerProfileModel {
  std::string DisplayName;
};

struct GetPlayerProfileResult {
  PlayerProfileModel PlayerProfile;
};

struct UpdateUserTitleDisplayNameResult {
  std::string DisplayName;
};

// Travels both ways: it is read in `GetPlayerStatisticsResult` and sent in
// `UpdatePlayerStatisticsRequest`.
struct StatisticValue {
  std::string StatisticName;
  int Value = 0;
  JV_RECORD(StatisticValue, (StatisticName), (Value));
};

struct GetPlayerStatisticsResult {
  std::vector<StatisticValue> Statistics;
};

struct UserDataRecord {
  std::string Value;
};

struct GetUserDataResult {
  std::map<std::string, UserDataRecord> Data;
};

struct GetUserInventoryResult {
  std::map<std::string, int> VirtualCurrency;  // balances by currency code
};

// Answers both adding and subtracting, so the type alone does not tell which call was made.
struct ModifyUserVirtualCurrencyResult {
  int BalanceChange = 0;
  int Balance = 0;
};

// These carry nothing, but a success callback still needs a result type to take.
struct UpdatePlayerStatisticsResult {};
struct UpdateUserDataResult {};
struct WriteEventResponse {};

// The title's.

struct PlayerLeaderboardEntry {
  int Position = 0;  // from 0
  std::string PlayFabId;
  std::string DisplayName;
  int StatValue = 0;
  JV_RECORD(PlayerLeaderboardEntry, (Position), (PlayFabId), (DisplayName), (StatValue));
};

// Serves the plain, around-player and friend leaderboards. The alias below is this very type, so
// one handler can take all three.
struct GetLeaderboardResult {
  std::vector<PlayerLeaderboardEntry> Leaderboard;
};
using GetLeaderboardAroundPlayerResult = GetLeaderboardResult;

struct GetTitleDataResult {
  std::map<std::string, std::string> Data;
};

struct CatalogItemBundleInfo {
  std::vector<std::string> BundledItems;  // item ids
  JV_RECORD(CatalogItemBundleInfo, (BundledItems));
};

struct CatalogItem {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string CustomData;
  // Test this before reading the item ids, as it may hold nothing.
  std::optional<CatalogItemBundleInfo> Bundle;
  JV_RECORD(CatalogItem, (ItemId), (ItemClass), (DisplayName), (CustomData), (Bundle));
};

struct GetCatalogItemsResult {
  std::vector<CatalogItem> Catalog;
};

struct StoreItem {
  std::string ItemId;
  // Look a price up with `find`: `operator[]` would add a missing currency at 0, which reads as
  // free.
  std::map<std::string, int> VirtualCurrencyPrices;  // by currency code
  JV_RECORD(StoreItem, (ItemId), (VirtualCurrencyPrices));
};

struct GetStoreItemsResult {
  std::vector<StoreItem> Store;
};

}  // namespace Jorvane::sdk
