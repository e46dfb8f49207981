/*
 * Updates the adapter's consent at each change, whether it was given or withdrawn.
 */
#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "engagement/consent/consent_controller.h"

namespace Jorvane {

void WireConsent() {
  JV_ConsentController::ConsentChanged.Subscribe([](bool) { JorvaneAdapter::UpdateConsent(); });
}

}  // namespace Jorvane
