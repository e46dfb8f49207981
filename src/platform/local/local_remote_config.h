#pragma once

#include <memory>
#include <optional>

#include "platform/local/backend.h"
#include "platform/sdk/firebase_remote_config.h"

namespace Jorvane::local {

// Serves "remote_config.json": key to text, with the overlay's keys over the shipped ones. A value
// that is not a text is served as its JSON.
class LocalRemoteConfig final : public sdk::FirebaseRemoteConfig, public Tracked {
 public:
  explicit LocalRemoteConfig(std::shared_ptr<Backend> backend);

  Task<> SetDefaults(Values defaults) override;
  Task<> Fetch(TimeSpan cacheExpiration) override;
  Task<bool> Activate() override;

  Info GetInfo() const override { return info_; }
  std::string GetValue(const std::string& key) const override;
  std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const override;

 private:
  struct State {
    Values fetched;
    Values active;
    std::optional<DateTime> fetchTime;
    JV_RECORD(State, (fetched), (active), (fetchTime));
  };

  Values ServedValues() const;

  std::shared_ptr<Backend> backend_;
  State state_;
  Values defaults_;
  Info info_;
};

}  // namespace Jorvane::local
