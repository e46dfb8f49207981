/*
 * Passes changes of currency, achievements and remote configuration on to the adapter, and
 * forwards the adapter's own DPI event to the layout code.
 */
#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "ui/layout/fix_scale_factor.h"
#include "userdata/achievements/user_achievements.h"
#include "userdata/user_data_events.h"
#include "userdata/wallet/user_wallet.h"

namespace Jorvane {

void WireAdapter() {
  auto& adapter = JorvaneAdapter::instance();
  UserDataEvents::OnVCAmountChanged.Subscribe(adapter, &JorvaneAdapter::OnVCAmountChanged);
  UserDataEvents::OnAchievementCompleted.Subscribe(adapter, &JorvaneAdapter::AchievementCompleted);
  JV_RemoteConfigController::OnFetchActivated.Subscribe(adapter, &JorvaneAdapter::OnFetchActivated);
  // A plain relay: listeners of `FixScaleFactor` need not know the adapter.
  JorvaneAdapter::OnDpiChangedEvent.Subscribe([] { FixScaleFactor::OnDpiChanged.Raise(); });
}

}  // namespace Jorvane
