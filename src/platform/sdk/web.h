#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/task.h"

namespace Jorvane::sdk {

struct WebRequest {
  // The value of the header of that name, in any case; empty when there is none.
  std::string Header(std::string_view name) const;

  std::string url;
  std::string method = "GET";
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int timeout = 0;  // in seconds, for the whole request; 0 for none
};

struct WebResponse {
  // What a server said. A status of 400 or more is an error.
  static WebResponse Answer(int status, std::string body = "");
  // No server said anything.
  static WebResponse Failure(std::string error);
  static WebResponse TimedOut() { return Failure("Request timeout"); }

  bool Succeeded() const { return error.empty(); }

  int status = 0;
  std::string body;
  std::string error;
};

// Carries the requests of a scheme.
class WebTransport {
 public:
  virtual ~WebTransport() = default;

  // Ends on a later frame, and never throws: a failure is in the response.
  virtual Task<WebResponse> Send(WebRequest request) = 0;
};

// The app's web requests: `co_await sdk::Get<sdk::Web>().Send({.url = url, .timeout = 5})`. A
// request fails when nothing carries its scheme, and while the device is offline.
class Web final : public WebTransport {
 public:
  void Route(const std::string& scheme, std::shared_ptr<WebTransport> transport);
  Task<WebResponse> Send(WebRequest request) override;

 private:
  std::map<std::string, std::shared_ptr<WebTransport>> transports_;
};

}  // namespace Jorvane::sdk
