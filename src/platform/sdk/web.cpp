/*
 * Sends each web request to the transport registered for its URL scheme, after checking that the
 * device is online. Refusals come back as failed responses.
 */
#include "platform/sdk/web.h"

#include <fmt/format.h>

#include "platform/engine/waits.h"
#include "platform/formats/strings.h"
#include "platform/formats/url.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"

namespace Jorvane::sdk {
namespace {

// Waits a frame, so that a refusal keeps the promise of `WebTransport` to end on a later frame.
Task<WebResponse> Refuse(std::string error) {
  co_await NextFrame();
  co_return WebResponse::Failure(std::move(error));
}

}  // namespace

std::string WebRequest::Header(std::string_view name) const {
  for (const auto& header : headers) {
    // With duplicate headers the first one wins.
    if (EqualsIgnoreCase(header.first, name)) return header.second;
  }
  return "";
}

WebResponse WebResponse::Answer(int status, std::string body) {
  // A 404 keeps its body beside the error; a 200 leaves the error empty, which is what `Succeeded`
  // tests.
  return {status, std::move(body), status >= 400 ? fmt::format("HTTP status {}", status) : ""};
}

WebResponse WebResponse::Failure(std::string error) {
  return {.error = std::move(error)};
}

void Web::Route(const std::string& scheme, std::shared_ptr<WebTransport> transport) {
  transports_[scheme] = std::move(transport);
}

Task<WebResponse> Web::Send(WebRequest request) {
  const auto route = transports_.find(Url::Parse(request.url).scheme);
  if (route == transports_.end()) return Refuse("Unsupported protocol");
  if (!Get<Device>().IsNetworkReachable()) return Refuse("No internet connection");
  return route->second->Send(std::move(request));
}

}  // namespace Jorvane::sdk
