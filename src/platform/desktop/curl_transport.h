#pragma once

#include <memory>

#include "platform/sdk/web.h"

namespace Jorvane::desktop {

// http and https, polled once a frame. Certificates are verified, a redirect cannot lead to another
// protocol, and a request that carries headers of its own follows none, lest a key be handed on.
class CurlTransport final : public sdk::WebTransport {
 public:
  CurlTransport();

  Task<sdk::WebResponse> Send(sdk::WebRequest request) override;

 private:
  class Pool;
  class Transfer;

  std::shared_ptr<Pool> pool_;
};

}  // namespace Jorvane::desktop
