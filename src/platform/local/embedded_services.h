#pragma once

#include <filesystem>
#include <memory>

#include "platform/sdk/web.h"

namespace Jorvane::local {

// Creates every embedded service and provides it to the app, together with `sdk::Web`. Call it once
// the engine runs and `sdk::Device` is provided.
//
// The services serve the package's "backend" folder with `overlay` laid over it, and keep their
// state in "backend" inside the data folder. `network` carries http and https; without one, such
// requests fail.
void ProvideEmbeddedServices(const std::filesystem::path& overlay = {},
                             std::shared_ptr<sdk::WebTransport> network = nullptr);

}  // namespace Jorvane::local
