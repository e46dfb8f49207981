#include "platform/local/outbox.h"

#include <nlohmann/json.hpp>

namespace Jorvane::local {
namespace {

constexpr std::size_t kMaxWaiting = 100;

}  // namespace

void Outbox::SetOpen(bool open) {
  std::vector<Waiting> waiting;
  {
    const std::scoped_lock lock(mutex_);
    open_ = open;
    waiting.swap(waiting_);
  }
  for (const auto& [call, args] : waiting) Post(call, ParseJson(args));
}

void Outbox::Post(std::string_view call, const Json& args) {
  {
    const std::scoped_lock lock(mutex_);
    if (!open_.has_value() && waiting_.size() < kMaxWaiting) {
      waiting_.push_back({std::string(call), JsonText(args)});
    }
    if (open_ != true) return;
  }
  backend_->Post(service_, call, args);
}

Json ValueJson(const sdk::EventValue& value) {
  return std::visit([](const auto& held) { return Json(held); }, value);
}

Json EventJson(const std::string& name, const sdk::EventParameters& parameters) {
  Json values = Json::object();
  for (const auto& [parameter, value] : parameters) values[parameter] = ValueJson(value);
  return {{"name", name}, {"parameters", values}};
}

}  // namespace Jorvane::local
