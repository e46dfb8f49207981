#include "platform/local/local_remote_config.h"

#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"

namespace Jorvane::local {
namespace {

constexpr char kService[] = "remote_config";

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::shared_ptr<Backend> backend)
    : backend_(std::move(backend)), state_(backend_->LoadState<State>(kService)) {
  info_.fetchTime = state_.fetchTime.value_or(DateTime());
}

Task<> LocalRemoteConfig::SetDefaults(Values defaults) {
  co_await NextFrame();
  defaults_ = std::move(defaults);
}

Task<> LocalRemoteConfig::Fetch(TimeSpan cacheExpiration) {
  info_.lastFetchStatus = LastFetchStatus::Pending;
  const bool isFresh = cacheExpiration > TimeSpan::zero() && state_.fetchTime &&
                       Time::UtcNow() - *state_.fetchTime < cacheExpiration;
  try {
    if (isFresh) {
      co_await NextFrame();
    } else {
      co_await backend_->RoundTrip(kService, "Fetch", Json::object());
      state_.fetched = ServedValues();
      state_.fetchTime = info_.fetchTime = Time::UtcNow();
      backend_->SaveState(kService, state_);
    }
    info_.lastFetchStatus = LastFetchStatus::Success;
  } catch (...) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    throw;
  }
}

Task<bool> LocalRemoteConfig::Activate() {
  co_await NextFrame();
  if (state_.active == state_.fetched) co_return false;
  state_.active = state_.fetched;
  backend_->SaveState(kService, state_);
  co_return true;
}

std::string LocalRemoteConfig::GetValue(const std::string& key) const {
  for (const Values* layer : {&state_.active, &defaults_}) {
    if (const auto found = layer->find(key); found != layer->end()) return found->second;
  }
  return "";
}

std::vector<std::string> LocalRemoteConfig::GetKeysByPrefix(std::string_view prefix) const {
  std::set<std::string> keys;
  for (const Values* layer : {&state_.active, &defaults_}) {
    for (const auto& [key, value] : *layer) {
      if (key.starts_with(prefix)) keys.insert(key);
    }
  }
  return {keys.begin(), keys.end()};
}

LocalRemoteConfig::Values LocalRemoteConfig::ServedValues() const {
  Values values;
  const Json served = backend_->ReadMergedJson("remote_config.json");
  for (const auto& member : served.items()) {
    const Json& value = member.value();
    values[member.key()] = value.is_string() ? value.get<std::string>() : JsonText(value);
  }
  return values;
}

}  // namespace Jorvane::local
