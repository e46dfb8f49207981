#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/task.h"
#include "platform/formats/date_time.h"

namespace Jorvane::sdk {

// Texts by key, in three layers: the defaults, the values last fetched, and the values active. The
// last two outlive the launch, and reads see the active values over the defaults.
class FirebaseRemoteConfig {
 public:
  using Values = std::map<std::string, std::string>;

  enum class LastFetchStatus { Success, Failure, Pending };
  enum class FetchFailureReason { Invalid, Throttled, Error };

  struct Info {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;  // of the last success
    DateTime throttledEndTime;
  };

  virtual ~FirebaseRemoteConfig() = default;

  virtual Task<> SetDefaults(Values defaults) = 0;
  // Asks the server, unless the values last fetched are younger than `cacheExpiration`. May never
  // end; throws `ServiceError`.
  virtual Task<> Fetch(TimeSpan cacheExpiration) = 0;
  // Makes the values last fetched the active ones, and tells whether that changed anything.
  virtual Task<bool> Activate() = 0;

  virtual Info GetInfo() const = 0;
  // Empty for an unknown key.
  virtual std::string GetValue(const std::string& key) const = 0;
  virtual std::vector<std::string> GetKeysByPrefix(std::string_view prefix) const = 0;
};

}  // namespace Jorvane::sdk
