/*
 * Start-up sequence for the player's PlayFab data: log in, then statistics, preferences, catalog
 * and inventory. Without a login the rest is skipped.
 */
#include "userdata/playfab/playfab_controller.h"

#include "core/remote_config/keys.h"
#include "core/remote_config/remote_config.h"
#include "core/settings/game_settings.h"
#include "platform/formats/strings.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {

Task<> JV_PlayFabController::InitializeFully() {
  // `Login` copies the client's title ID into its request, so this has to come first.
  sdk::Get<sdk::PlayFabClientAPI>().TitleId = Trim(JV_GameSettings::Get().playfabTitle_id);
  if (!co_await PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods::LoginWithDeviceId,
                                                   /*silent=*/true)) {
    co_return;
  }
  co_await UserData::userStats().SyncPlayerData();
  UserData::preferences().Sync(/*silent=*/true);
  co_await UserData::GetCatalogItems(
      RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_PLAYFAB_CATALOG_ID),
      /*silent=*/true);
  // Not awaited, so the task ends without waiting for the answer.
  UserData::GetUserInventory(/*silent=*/true);
}

}  // namespace Jorvane
