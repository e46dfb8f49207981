/*
 * Signs the player in and, for an existing account that this install meets for the first time,
 * restores its progress. `CheckNetworkAndLogin` holds `tryingToLogin` up for the whole run;
 * `Login` sends the request, `AcceptLogin` records the outcome, and the restore follows while the
 * flag is still up. PlayFab calls made by the restore therefore skip the login check and are sent
 * straight away.
 */
#include "core/common/raised_flag.h"
#include "userdata/playfab/playfab_controller.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

void AcceptLogin(const sdk::LoginResult& result) {
  // Tested before the ID is stored below, which would make every account look known.
  if (UserData::playfabPlayerId().empty() && !result.NewlyCreated) {
    UserData::forceToSyncProgressWithPlayfab = true;
  }
  UserData::SetPlayfabPlayerId(result.PlayFabId);
  PlayfabUtils::OnLoginSuccess.Raise(result);
  PF_Bridge::RaiseCallbackSuccess("", PlayFabAPIMethods::GenericLogin, MessageDisplayStyle::none);
}

Task<> RestoreReturningPlayer() {
  UserData::forceToSyncProgressWithPlayfab = false;
  try {
    co_await PlayfabUtils::SyncProgressWithPlayfab(/*silent=*/true);
    UserStatistics& stats = UserData::userStats();
    stats.GetUserStatistic(UserGameStatisticType::HackCount)->UpdateStatistic(1);
    UserData::preferences().Save(/*syncNow=*/true);
    co_await stats.SyncPlayerData();
    stats.Save(/*syncNow=*/true);
  } catch (...) {
    // The restore is still owed, whatever was thrown.
    UserData::forceToSyncProgressWithPlayfab = true;
    throw;
  }
}

}  // namespace

Task<bool> PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods targetOperation, bool silent) {
  if (tryingToLogin) co_return false;
  const RaisedFlag trying(tryingToLogin);
  try {
    if (!co_await InternetConnectionUtils::CheckInternetConnection(-1)) {
      throw PlayfabOperationNoInternetReachException(targetOperation);
    }
    co_await Login(/*showLoadingPrompt=*/!silent);
    co_return true;
  } catch (const PlayfabOperationNoInternetReachException& offline) {
    // Being offline is only logged and gives false, even without `silent`.
    Debug::LogHandledException(offline);
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::Unhandled);
    if (!silent) throw;
  }
  co_return false;
}

Task<> PlayfabUtils::Login(bool showLoadingPrompt) {
  const Client& client = sdk::Get<Client>();
  if (client.IsClientLoggedIn()) co_return;

  const std::string pwkid = UserData::preferences().PWKID.value_or("");
  JV_PlayFabController::instance().Log("Using custom PWKID: [" + pwkid + "]");
  // Checked before sending, since the request creates an account for an unknown ID.
  if (pwkid.empty()) throw std::runtime_error("Trying to login with playfab with empty pwkid");

  const sdk::LoginWithCustomIDRequest request{
      .CustomId = pwkid, .TitleId = client.TitleId, .CreateAccount = true};
  // Has to finish first: `AcceptLogin` may raise the flag tested next.
  AcceptLogin(co_await Send(PlayFabAPIMethods::GenericLogin, &Client::LoginWithCustomID, request,
                            /*silent=*/!showLoadingPrompt));
  if (UserData::forceToSyncProgressWithPlayfab) co_await RestoreReturningPlayer();
}

}  // namespace Jorvane
