#pragma once

#include <memory>

#include "platform/local/backend.h"
#include "platform/sdk/playfab.h"

namespace Jorvane::local {

// A PlayFab client whose server is a `PlayFabTitle` on this device. A call takes effect at the
// moment it is answered, so one that fails or hangs has changed nothing.
std::shared_ptr<sdk::PlayFabClientAPI> MakeLocalPlayFab(const std::shared_ptr<Backend>& backend);

}  // namespace Jorvane::local
