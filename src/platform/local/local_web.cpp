#include "platform/local/local_web.h"

#include <nlohmann/json.hpp>

#include "platform/engine/waits.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

using sdk::WebResponse;

// Without the headers and the parameter "key", which is where keys travel.
Json ArgumentsOf(const sdk::WebRequest& request, const Url& url) {
  Json args = Json::object();
  for (const auto& [name, value] : url.query) {
    if (name != "key") args["query"][name] = value;
  }
  if (request.body.empty()) return args;
  try {
    args["body"] = ParseJson(request.body);
  } catch (const JsonError&) {
    args["body"] = request.body;
  }
  return args;
}

}  // namespace

void LocalWeb::Serve(const std::string& service, Site site) {
  sites_[service] = std::move(site);
}

Task<WebResponse> LocalWeb::Send(sdk::WebRequest request) {
  const Task<WebResponse> exchange = Exchange(request);
  if (request.timeout > 0 && !co_await EndsWithin(exchange, request.timeout)) {
    co_return WebResponse::TimedOut();
  }
  co_return co_await exchange;
}

Task<WebResponse> LocalWeb::Exchange(sdk::WebRequest request) {
  const Url url = Url::Parse(request.url);
  const auto site = sites_.find(url.host);
  if (site == sites_.end()) {
    co_await NextFrame();
    co_return WebResponse::Failure("Cannot resolve destination host");
  }

  try {
    co_await backend_->RoundTrip(url.host, request.method + " /" + url.path,
                                 ArgumentsOf(request, url));
  } catch (const sdk::ServiceError& error) {
    co_return WebResponse::Failure(error.what());
  }

  try {
    co_return site->second(request, url);
  } catch (const std::exception& error) {
    co_return WebResponse::Answer(500, error.what());
  }
}

}  // namespace Jorvane::local
