#include "platform/local/playfab/local_playfab.h"

#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/engine/waits.h"
#include "platform/local/playfab/playfab_title.h"

namespace Jorvane::local {
namespace {

using namespace sdk;
using OnError = PlayFabCallback<PlayFabError>;

class LocalPlayFab final : public PlayFabClientAPI, public Tracked {
 public:
  explicit LocalPlayFab(const std::shared_ptr<Backend>& backend)
      : backend_(backend), title_(backend) {}

  bool IsClientLoggedIn() const override { return title_.HasSession(); }

  void LoginWithCustomID(const LoginWithCustomIDRequest& request,
                         PlayFabCallback<LoginResult> onResult, OnError onError) override {
    Send("LoginWithCustomID", request, onResult, onError,
         [this, request] { return title_.Login(request); });
  }

  void GetPlayerProfile(const GetPlayerProfileRequest& request,
                        PlayFabCallback<GetPlayerProfileResult> onResult,
                        OnError onError) override {
    Send("GetPlayerProfile", request, onResult, onError,
         [this] { return GetPlayerProfileResult{{title_.DisplayName()}}; });
  }

  void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                  PlayFabCallback<UpdateUserTitleDisplayNameResult> onResult,
                                  OnError onError) override {
    Send("UpdateUserTitleDisplayName", request, onResult, onError, [this, request] {
      title_.Rename(request.DisplayName);
      return UpdateUserTitleDisplayNameResult{request.DisplayName};
    });
  }

  void GetPlayerStatistics(const GetPlayerStatisticsRequest& request,
                           PlayFabCallback<GetPlayerStatisticsResult> onResult,
                           OnError onError) override {
    Send("GetPlayerStatistics", request, onResult, onError, [this, request] {
      return GetPlayerStatisticsResult{title_.Statistics(request.StatisticNames)};
    });
  }

  void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request,
                              PlayFabCallback<UpdatePlayerStatisticsResult> onResult,
                              OnError onError) override {
    Send("UpdatePlayerStatistics", request, onResult, onError, [this, request] {
      title_.UpdateStatistics(request.Statistics);
      return UpdatePlayerStatisticsResult{};
    });
  }

  void GetUserData(const GetUserDataRequest& request, PlayFabCallback<GetUserDataResult> onResult,
                   OnError onError) override {
    Send("GetUserData", request, onResult, onError,
         [this, request] { return title_.UserData(request.Keys); });
  }

  void UpdateUserData(const UpdateUserDataRequest& request,
                      PlayFabCallback<UpdateUserDataResult> onResult, OnError onError) override {
    Send("UpdateUserData", request, onResult, onError, [this, request] {
      title_.UpdateUserData(request.Data);
      return UpdateUserDataResult{};
    });
  }

  void WritePlayerEvent(const WriteClientPlayerEventRequest& request,
                        PlayFabCallback<WriteEventResponse> onResult, OnError onError) override {
    Send("WritePlayerEvent", request, onResult, onError, [] { return WriteEventResponse{}; });
  }

  void GetUserInventory(const GetUserInventoryRequest& request,
                        PlayFabCallback<GetUserInventoryResult> onResult,
                        OnError onError) override {
    Send("GetUserInventory", request, onResult, onError,
         [this] { return GetUserInventoryResult{title_.Balances()}; });
  }

  void AddUserVirtualCurrency(const AddUserVirtualCurrencyRequest& request,
                              PlayFabCallback<ModifyUserVirtualCurrencyResult> onResult,
                              OnError onError) override {
    Send("AddUserVirtualCurrency", request, onResult, onError, [this, request] {
      return title_.ChangeBalance(request.VirtualCurrency, request.Amount, 1);
    });
  }

  void SubtractUserVirtualCurrency(const SubtractUserVirtualCurrencyRequest& request,
                                   PlayFabCallback<ModifyUserVirtualCurrencyResult> onResult,
                                   OnError onError) override {
    Send("SubtractUserVirtualCurrency", request, onResult, onError, [this, request] {
      return title_.ChangeBalance(request.VirtualCurrency, request.Amount, -1);
    });
  }

  void GetLeaderboard(const GetLeaderboardRequest& request,
                      PlayFabCallback<GetLeaderboardResult> onResult, OnError onError) override {
    Send("GetLeaderboard", request, onResult, onError,
         [this, request] { return title_.Leaderboard(request); });
  }

  void GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                  PlayFabCallback<GetLeaderboardAroundPlayerResult> onResult,
                                  OnError onError) override {
    Send("GetLeaderboardAroundPlayer", request, onResult, onError, [this, request] {
      return title_.LeaderboardAroundPlayer(request.StatisticName, request.MaxResultsCount);
    });
  }

  void GetFriendLeaderboard(const GetFriendLeaderboardRequest& request,
                            PlayFabCallback<GetLeaderboardResult> onResult,
                            OnError onError) override {
    Send("GetFriendLeaderboard", request, onResult, onError,
         [this, request] { return title_.FriendLeaderboard(request); });
  }

  void GetTitleData(const GetTitleDataRequest& request,
                    PlayFabCallback<GetTitleDataResult> onResult, OnError onError) override {
    Send("GetTitleData", request, onResult, onError,
         [this, request] { return GetTitleDataResult{title_.TitleData(request.Keys)}; });
  }

  void GetCatalogItems(const GetCatalogItemsRequest& request,
                       PlayFabCallback<GetCatalogItemsResult> onResult, OnError onError) override {
    Send("GetCatalogItems", request, onResult, onError,
         [this, request] { return GetCatalogItemsResult{title_.Catalog(request.CatalogVersion)}; });
  }

  void GetStoreItems(const GetStoreItemsRequest& request,
                     PlayFabCallback<GetStoreItemsResult> onResult, OnError onError) override {
    Send("GetStoreItems", request, onResult, onError,
         [this, request] { return GetStoreItemsResult{title_.Store(request.StoreId)}; });
  }

 private:
  template <typename Request, typename Result, typename Serve>
  void Send(std::string call, const Request& request, const PlayFabCallback<Result>& onResult,
            OnError onError, const Serve& serve) {
    Json args = Json::object();
    if constexpr (!std::is_empty_v<Request>) args = ToJson(request);
    const bool isAllowed = IsClientLoggedIn() || std::is_same_v<Result, LoginResult>;
    const auto result = std::make_shared<Result>();
    Exchange(
        std::move(call), std::move(args), isAllowed, [=] { *result = serve(); },
        [=] { onResult(*result); }, std::move(onError));
  }

  Task<> Exchange(std::string call, Json args, bool isAllowed, std::function<void()> serve,
                  std::function<void()> onServed, OnError onError) {
    std::optional<PlayFabError> failure;
    const auto fail = [&](PlayFabErrorCode code, const char* message) {
      failure = {"/Client/" + call, code, message};
    };
    try {
      if (isAllowed) {
        co_await backend_->RoundTrip(PlayFabTitle::kService, call, args);
        serve();
      } else {
        co_await NextFrame();
        fail(PlayFabErrorCode::NotAuthenticated, "Log in first");
      }
    } catch (const PlayFabTitle::Refusal& refusal) {
      fail(refusal.code, refusal.what());
    } catch (const std::exception& error) {
      fail(backend_->IsOnline() ? PlayFabErrorCode::ServiceUnavailable
                                : PlayFabErrorCode::ConnectionError,
           error.what());
    }
    failure ? onError(*failure) : onServed();
  }

  std::shared_ptr<Backend> backend_;
  PlayFabTitle title_;
};

}  // namespace

std::shared_ptr<sdk::PlayFabClientAPI> MakeLocalPlayFab(const std::shared_ptr<Backend>& backend) {
  return std::make_shared<LocalPlayFab>(backend);
}

}  // namespace Jorvane::local
