#include "launch/launch.h"

#include "platform/desktop/curl_transport.h"
#include "platform/local/embedded_services.h"

namespace Spades {

using namespace Jorvane;

sdk::DeviceFacts AppFacts() {
  return {.productName = "Spades",
          .packageIdentifier = "com.jorvane.spades",
          .appVersion = SPADES_VERSION};
}

void Launch(const std::filesystem::path& backendOverlay) {
  local::ProvideEmbeddedServices(backendOverlay, std::make_shared<desktop::CurlTransport>());
}

}  // namespace Spades
