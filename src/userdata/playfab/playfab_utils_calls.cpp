/*
 * Typed wrappers around `PlayfabCall` for single PlayFab requests. Each one fills in a request and
 * passes it to `Ask`, which turns a failed call into an empty result when `silent` and rethrows
 * the failure otherwise. Title data, inventory and catalog answers also go to `UserData` before
 * the caller gets them.
 */
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using Method = PlayFabAPIMethods;

// `type_identity_t` keeps `Result` from being deduced from this parameter, which would fail for a
// lambda; it is deduced from `task` instead.
template <typename Result>
using Consumer = std::type_identity_t<std::function<void(const std::optional<Result>&)>>;

// `consume` hears of every outcome, a failure that is thrown included.
template <typename Result, typename Request>
PlayfabUtils::Answer<Result> Ask(Method method, PlayfabUtils::PlayfabTask<Result, Request> task,
                                 std::type_identity_t<Request> request, bool silent,
                                 Consumer<Result> consume = {}) {
  std::optional<Result> result;
  std::exception_ptr failure;
  try {
    result = co_await PlayfabUtils::PlayfabCall(method, task, std::move(request), silent);
  } catch (const std::exception&) {
    // Held back rather than rethrown here, so that `consume` runs first.
    failure = std::current_exception();
  }
  // Outside the `try`: what a consumer throws, such as `JsonError` for malformed title data,
  // reaches the caller even when `silent`.
  if (consume) consume(result);
  if (failure && !silent) std::rethrow_exception(failure);
  co_return result;
}

}  // namespace

auto PlayfabUtils::GetLeaderboard(std::string statisticName, bool silent, int MaxResultsCount)
    -> Answer<sdk::GetLeaderboardResult> {
  // Request fields not named here keep their defaults.
  return Ask(Method::GetPlayerLeaderboard, GetLeaderboardTask,
             {.StatisticName = std::move(statisticName), .MaxResultsCount = MaxResultsCount},
             silent);
}

auto PlayfabUtils::GetLeaderboardAroundPlayer(std::string statisticName, bool silent,
                                              int MaxResultsCount)
    -> Answer<sdk::GetLeaderboardAroundPlayerResult> {
  return Ask(Method::GetLeaderboardAroundPlayer, GetLeaderboardAroundPlayerTask,
             {std::move(statisticName), MaxResultsCount}, silent);
}

auto PlayfabUtils::GetStoreItems(std::string storeName, bool silent)
    -> Answer<sdk::GetStoreItemsResult> {
  return Ask(Method::GetStoreItems, GetStoreItemsTask, {std::move(storeName)}, silent);
}

auto PlayfabUtils::WritePlayerEvent(CustomEventTypes eventName,
                                    std::map<std::string, std::string> eventData, bool silent)
    -> Answer<sdk::WriteEventResponse> {
  // The enumerator's spelling is sent, so renaming `Client_StoreVisit` would change the event's
  // name in PlayFab.
  return Ask(Method::WritePlayerEvent, WritePlayerEventTask,
             {EnumName(eventName), std::move(eventData)}, silent);
}

auto PlayfabUtils::GetTitleData(std::vector<std::string> keys, bool silent)
    -> Answer<sdk::GetTitleDataResult> {
  return Ask(Method::GetTitleData, GetTitleDataTask, {std::move(keys)}, silent,
             [](const auto& result) { UserData::achievements().UpdateFromTitleData(result); });
}

auto PlayfabUtils::GetUserInventory(bool silent) -> Answer<sdk::GetUserInventoryResult> {
  // A failed request also calls this, with an empty optional.
  return Ask(Method::GetUserInventory, GetUserInventoryTask, {}, silent,
             UserData::UpdateUserInventory);
}

auto PlayfabUtils::GetCatalogItems(std::string catalogVersion, bool silent)
    -> Answer<sdk::GetCatalogItemsResult> {
  return Ask(Method::GetCatalogItems, GetCatalogItemsTask, {std::move(catalogVersion)}, silent,
             UserData::UpdateCatalogItems);
}

}  // namespace Jorvane
