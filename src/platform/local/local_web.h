#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/formats/url.h"
#include "platform/local/backend.h"
#include "platform/sdk/web.h"

namespace Jorvane::local {

// The "local" scheme. The host of an address names an embedded service, as in
// "local://consent/subjects?id=7". Recording, faults and the time-out are seen to here.
class LocalWeb final : public sdk::WebTransport {
 public:
  // What it throws is answered with status 500.
  using Site = std::function<sdk::WebResponse(const sdk::WebRequest& request, const Url& url)>;

  explicit LocalWeb(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  void Serve(const std::string& service, Site site);
  Task<sdk::WebResponse> Send(sdk::WebRequest request) override;

 private:
  Task<sdk::WebResponse> Exchange(sdk::WebRequest request);

  std::shared_ptr<Backend> backend_;
  std::map<std::string, Site> sites_;
};

}  // namespace Jorvane::local
