/*
 * Starts the Facebook SDK and holds the service's full initialization open until the SDK reports
 * that it is initialized.
 */
#include "engagement/analytics/providers/facebook_controller.h"

#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"
#include "platform/sdk/facebook.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

Task<> JV_FacebookController::InitializeFully() {
  sdk::Get<sdk::Facebook>().Init([this] { OnFBInitComplete(); });
  // Completion is read from the SDK by polling. The callback only logs, so nothing waits for it.
  co_await WaitUntil([] { return sdk::Get<sdk::Facebook>().IsInitialized(); });
}

void JV_FacebookController::OnFBInitComplete() const {
  const auto& facebook = sdk::Get<sdk::Facebook>();
  Log(CompositeFormat("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                      facebook.IsLoggedIn(), facebook.IsInitialized()));
}

}  // namespace Jorvane
