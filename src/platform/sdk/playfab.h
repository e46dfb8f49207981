#pragma once

#include <functional>
#include <string>

#include "platform/formats/enum.h"
#include "platform/sdk/playfab_records.h"
#include "platform/sdk/playfab_requests.h"

namespace Jorvane::sdk {

JV_ENUM(PlayFabErrorCode, (Unknown, 1), (ConnectionError, 2), (InvalidParams, 1000),
        (AccountNotFound, 1001), (InvalidTitleId, 1004), (NameNotAvailable, 1058),
        (NotAuthenticated, 1074), (ServiceUnavailable, 1123), (StoreNotFound, 1221));

struct PlayFabError {
  std::string GenerateErrorReport() const { return ApiEndpoint + ": " + ErrorMessage; }

  std::string ApiEndpoint;
  PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
  std::string ErrorMessage;
};

template <typename Result>
using PlayFabCallback = std::function<void(const Result&)>;

// PlayFab's client. A call answers through one of its two callbacks, on the main thread and a later
// frame, and has no time-out. All but the login need a login first, which lasts for the run.
class PlayFabClientAPI {
 public:
  // The shape of every call.
  template <typename Result, typename Request>
  using Call = void(const Request&, PlayFabCallback<Result>, PlayFabCallback<PlayFabError>);

  virtual ~PlayFabClientAPI() = default;

  virtual bool IsClientLoggedIn() const = 0;
  virtual Call<LoginResult, LoginWithCustomIDRequest> LoginWithCustomID = 0;

  virtual Call<GetPlayerProfileResult, GetPlayerProfileRequest> GetPlayerProfile = 0;
  virtual Call<UpdateUserTitleDisplayNameResult, UpdateUserTitleDisplayNameRequest>
      UpdateUserTitleDisplayName = 0;
  virtual Call<GetPlayerStatisticsResult, GetPlayerStatisticsRequest> GetPlayerStatistics = 0;
  virtual Call<UpdatePlayerStatisticsResult, UpdatePlayerStatisticsRequest>
      UpdatePlayerStatistics = 0;
  virtual Call<GetUserDataResult, GetUserDataRequest> GetUserData = 0;
  virtual Call<UpdateUserDataResult, UpdateUserDataRequest> UpdateUserData = 0;
  virtual Call<WriteEventResponse, WriteClientPlayerEventRequest> WritePlayerEvent = 0;

  virtual Call<GetUserInventoryResult, GetUserInventoryRequest> GetUserInventory = 0;
  virtual Call<ModifyUserVirtualCurrencyResult, AddUserVirtualCurrencyRequest>
      AddUserVirtualCurrency = 0;
  virtual Call<ModifyUserVirtualCurrencyResult, SubtractUserVirtualCurrencyRequest>
      SubtractUserVirtualCurrency = 0;

  virtual Call<GetLeaderboardResult, GetLeaderboardRequest> GetLeaderboard = 0;
  virtual Call<GetLeaderboardAroundPlayerResult, GetLeaderboardAroundPlayerRequest>
      GetLeaderboardAroundPlayer = 0;
  virtual Call<GetLeaderboardResult, GetFriendLeaderboardRequest> GetFriendLeaderboard = 0;

  virtual Call<GetTitleDataResult, GetTitleDataRequest> GetTitleData = 0;
  virtual Call<GetCatalogItemsResult, GetCatalogItemsRequest> GetCatalogItems = 0;
  virtual Call<GetStoreItemsResult, GetStoreItemsRequest> GetStoreItems = 0;

  // The game's id with PlayFab; the app sets it before the first login.
  std::string TitleId;
};

}  // namespace Jorvane::sdk
