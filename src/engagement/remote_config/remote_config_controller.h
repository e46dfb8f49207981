#pragma once

#include "core/remote_config/remote_config.h"
#include "core/services/base_service.h"

namespace Jorvane {

// Brings remote config up: installs the defaults, activates what an earlier launch fetched, then
// gives a new fetch three seconds. Values that arrive later wait for the next launch, so nothing
// changes under the player's hands. Whatever goes wrong is logged, and the service becomes usable.
//
// The reads are `RemoteConfig`'s, and work in every state.
class JV_RemoteConfigController : public BaseService<JV_RemoteConfigController>,
                                  public RemoteConfig {
 public:
  static constexpr int FETCH_TIMEOUT_MS = 3000;

  // Raised after each activation, whether or not it changed anything; only during start-up.
  static inline Event<> OnFetchActivated;

  JV_RemoteConfigController();

  // This launch's fetch.
  Task<> RemoteConfigTask;

 private:
  Task<> InitializeRequirements() override;

  Task<> SetDefaultRemoteConfig();
  Task<> ActivateLastFetchedRemoteConfigValues();
  Task<> FetchRemoteConfigValues(int maxWaitMillisecondsForFetch);
  Task<> FetchRemoteConfigValuesComplete(Task<> fetchTask);
  void LogValues(std::string_view prefix) const;

  bool defaultsInstalled_ = false;
};

}  // namespace Jorvane
