#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local/backend.h"
#include "platform/sdk/event_parameters.h"

namespace Jorvane::local {

// The way out of a service that collects data only with consent. Until it has been opened or
// closed, calls wait on the device; closing drops them, and every later one. Safe from any thread.
class Outbox {
 public:
  Outbox(std::shared_ptr<Backend> backend, std::string service)
      : backend_(std::move(backend)), service_(std::move(service)) {}

  void SetOpen(bool open);
  void Post(std::string_view call, const Json& args);

 private:
  struct Waiting {
    std::string call;
    std::string args;  // JSON
  };

  std::shared_ptr<Backend> backend_;
  std::string service_;
  std::mutex mutex_;
  std::optional<bool> open_;
  std::vector<Waiting> waiting_;
};

Json ValueJson(const sdk::EventValue& value);
// {"name", "parameters"}: how every service records an event.
Json EventJson(const std::string& name, const sdk::EventParameters& parameters);

}  // namespace Jorvane::local
