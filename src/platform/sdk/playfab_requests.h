/*
 * Holds the parameters of the `PlayFabClientAPI` calls, each passed with a success and an error
 * callback. Calls with the same parameters share one type through an alias, so a member added for
 * one call appears in the other too.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/sdk/playfab_records.h"

// What the app asks of PlayFab. An empty list of keys or names asks for all of them.

namespace Jorvane::sdk {

struct LoginWithCustomIDRequest {
  std::string CustomId;
  // Separate from `PlayFabClientAPI::TitleId`; nothing here copies one into the other.
  std::string TitleId;
  // While this is false, an unknown id leads to an error and not to a new account.
  bool CreateAccount = false;
  JV_RECORD(LoginWithCustomIDRequest, (CustomId), (TitleId), (CreateAccount));
};

// Without parameters, but the shape of a call still demands a request type.
struct GetPlayerProfileRequest {};
struct GetUserInventoryRequest {};

struct UpdateUserTitleDisplayNameRequest {
  std::string DisplayName;
  JV_RECORD(UpdateUserTitleDisplayNameRequest, (DisplayName));
};

struct GetPlayerStatisticsRequest {
  std::vector<std::string> StatisticNames;
  JV_RECORD(GetPlayerStatisticsRequest, (StatisticNames));
};

struct UpdatePlayerStatisticsRequest {
  std::vector<StatisticValue> Statistics;
  JV_RECORD(UpdatePlayerStatisticsRequest, (Statistics));
};

struct GetUserDataRequest {
  std::vector<std::string> Keys;
  JV_RECORD(GetUserDataRequest, (Keys));
};
using GetTitleDataRequest = GetUserDataRequest;

struct UpdateUserDataRequest {
  std::map<std::string, std::string> Data;
  JV_RECORD(UpdateUserDataRequest, (Data));
};

// Subtracting uses this same type, so the direction lies in the call and not in the sign: to take
// 5 away, pass 5 to `SubtractUserVirtualCurrency`.
struct AddUserVirtualCurrencyRequest {
  int Amount = 0;               // never below 0
  std::string VirtualCurrency;  // its code
  JV_RECORD(AddUserVirtualCurrencyRequest, (Amount), (VirtualCurrency));
};
using SubtractUserVirtualCurrencyRequest = AddUserVirtualCurrencyRequest;

struct GetLeaderboardRequest {
  std::string StatisticName;
  // Counts from 0: with 10 results a page, the first page covers 0 to 9 and the second starts at
  // 10.
  int StartPosition = 0;
  int MaxResultsCount = 10;
  JV_RECORD(GetLeaderboardRequest, (StatisticName), (StartPosition), (MaxResultsCount));
};
using GetFriendLeaderboardRequest = GetLeaderboardRequest;

// Not an alias of `GetLeaderboardRequest`, because the player's own place decides where the
// results start.
struct GetLeaderboardAroundPlayerRequest {
  std::string StatisticName;
  int MaxResultsCount = 10;
  JV_RECORD(GetLeaderboardAroundPlayerRequest, (StatisticName), (MaxResultsCount));
};

struct GetCatalogItemsRequest {
  std::string CatalogVersion;  // empty for the title's primary catalog
  JV_RECORD(GetCatalogItemsRequest, (CatalogVersion));
};

struct GetStoreItemsRequest {
  std::string StoreId;
  JV_RECORD(GetStoreItemsRequest, (StoreId));
};

struct WriteClientPlayerEventRequest {
  std::string EventName;
  // Values are text, so the caller formats any numbers.
  std::map<std::string, std::string> Body;
  JV_RECORD(WriteClientPlayerEventRequest, (EventName), (Body));
};

}  // namespace Jorvane::sdk
