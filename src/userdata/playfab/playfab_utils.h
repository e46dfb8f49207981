#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/log/debug.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "platform/sdk/playfab.h"
#include "platform/sdk/registry.h"
#include "userdata/playfab/pf_bridge.h"
#include "userdata/playfab/playfab_exceptions.h"

namespace Jorvane {

// The app's PlayFab client: the login, and PlayFab's calls as tasks. Nothing here retries or times
// out; the dialog canvas only stops showing its spinner for a request that hangs.
class PlayfabUtils {
  using Client = sdk::PlayFabClientAPI;

 public:
  template <typename TResult, typename TRequest>
  using PlayfabTask = Client::Call<TResult, TRequest> Client::*;

  static inline Event<const sdk::LoginResult&> OnLoginSuccess;
  static inline bool tryingToLogin = false;

  // The online test, then the login. False while offline, and at once while another check is under
  // way. A failed login is thrown, unless `silent`.
  static Task<bool> CheckNetworkAndLogin(PlayFabAPIMethods targetOperation, bool silent);
  // Signs in with the player's `PWKID`, unless that has been done. The account is created on first
  // use; one that exists although this install has never seen it is restored.
  static Task<> Login(bool showLoadingPrompt);
  static Task<> SyncProgressWithPlayfab(bool silent);

  // Logs in if need be, and sends the request whatever that check has answered. Every failure is
  // logged and reported here, and then thrown, `silent` or not.
  template <typename TResult, typename TRequest>
  static Task<TResult> PlayfabCall(PlayFabAPIMethods playfabMethod,
                                   PlayfabTask<TResult, TRequest> customTask,
                                   std::type_identity_t<TRequest> playfabRequest, bool silent);

  // With `silent`, a failure gives no result instead of being thrown.
  template <typename Result>
  using Answer = Task<std::optional<Result>>;

  static Answer<sdk::GetLeaderboardResult> GetLeaderboard(std::string statisticName, bool silent,
                                                          int MaxResultsCount);
  static Answer<sdk::GetLeaderboardAroundPlayerResult> GetLeaderboardAroundPlayer(
      std::string statisticName, bool silent, int MaxResultsCount);
  static Answer<sdk::GetStoreItemsResult> GetStoreItems(std::string storeName, bool silent);
  static Answer<sdk::WriteEventResponse> WritePlayerEvent(
      CustomEventTypes eventName, std::map<std::string, std::string> eventData, bool silent);
  // These three also hand their result to the user data.
  static Answer<sdk::GetTitleDataResult> GetTitleData(std::vector<std::string> keys, bool silent);
  static Answer<sdk::GetUserInventoryResult> GetUserInventory(bool silent);
  static Answer<sdk::GetCatalogItemsResult> GetCatalogItems(std::string catalogVersion,
                                                            bool silent);

  // For `PlayfabCall`.
  static constexpr auto GetPlayerProfileTask = &Client::GetPlayerProfile;
  static constexpr auto UpdateUserTitleDisplayNameTask = &Client::UpdateUserTitleDisplayName;
  static constexpr auto GetPlayerStatisticsTask = &Client::GetPlayerStatistics;
  static constexpr auto UpdatePlayerStatisticsTask = &Client::UpdatePlayerStatistics;
  static constexpr auto GetUserDataTask = &Client::GetUserData;
  static constexpr auto UpdateUserDataTask = &Client::UpdateUserData;
  static constexpr auto AddVirtualCurrencyTask = &Client::AddUserVirtualCurrency;
  static constexpr auto SubtractVirtualCurrencyTask = &Client::SubtractUserVirtualCurrency;
  static constexpr auto GetLeaderboardTask = &Client::GetLeaderboard;
  static constexpr auto GetLeaderboardAroundPlayerTask = &Client::GetLeaderboardAroundPlayer;
  static constexpr auto GetFriendLeaderboardTask = &Client::GetFriendLeaderboard;
  static constexpr auto GetTitleDataTask = &Client::GetTitleData;
  static constexpr auto GetUserInventoryTask = &Client::GetUserInventory;
  static constexpr auto GetCatalogItemsTask = &Client::GetCatalogItems;
  static constexpr auto GetStoreItemsTask = &Client::GetStoreItems;
  static constexpr auto WritePlayerEventTask = &Client::WritePlayerEvent;

 private:
  // Announces a request and sends it. Only a failure is announced in turn.
  template <typename TResult, typename TRequest>
  static Task<TResult> Send(PlayFabAPIMethods method, PlayfabTask<TResult, TRequest> task,
                            const TRequest& request, bool silent);
};

template <typename TResult, typename TRequest>
Task<TResult> PlayfabUtils::Send(PlayFabAPIMethods method, PlayfabTask<TResult, TRequest> task,
                                 const TRequest& request, bool silent) {
  PF_Bridge::OnRequestStarted.Raise(method, silent);
  const TaskSource<TResult> answer;
  (sdk::Get<Client>().*task)(
      request, [answer](const TResult& result) { answer.SetResult(result); },
      [answer](const sdk::PlayFabError& error) {
        PF_Bridge::PlayFabErrorCallback(error);
        answer.SetError(PlayfabOperationErrorException(error));
      });
  return answer.GetTask();
}

template <typename TResult, typename TRequest>
Task<TResult> PlayfabUtils::PlayfabCall(PlayFabAPIMethods playfabMethod,
                                        PlayfabTask<TResult, TRequest> customTask,
                                        std::type_identity_t<TRequest> playfabRequest,
                                        bool /*silent*/) {
  Debug::Log("Playfab Call Started: " + EnumName(playfabMethod));
  try {
    co_await CheckNetworkAndLogin(playfabMethod, /*silent=*/false);
    TResult result = co_await Send(playfabMethod, customTask, playfabRequest, /*silent=*/true);
    PF_Bridge::RaiseCallbackSuccess("", playfabMethod, MessageDisplayStyle::none);
    Debug::Log("Playfab Call Success: " + EnumName(playfabMethod));
    co_return result;
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::Unhandled);
    throw;
  }
}

}  // namespace Jorvane
