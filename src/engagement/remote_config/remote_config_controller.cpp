/*
 * Brings Firebase's values up in a fixed order: defaults, activation of what was fetched before,
 * then a time-limited fetch that activates again if Firebase reports success. Reads go through the
 * source set in the constructor, which asks Firebase for the text of a key and uses
 * defaultsInstalled_ to tell whether the defaults are in place. An exception from the defaults
 * stage or the fetch stage is logged, and start-up goes on.
 */
#include "engagement/remote_config/remote_config_controller.h"

#include "core/log/debug.h"
#include "engagement/remote_config/remote_config_defaults.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/formats/date_time_text.h"
#include "platform/sdk/firebase_remote_config.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using LastFetchStatus = sdk::FirebaseRemoteConfig::LastFetchStatus;
using FetchFailureReason = sdk::FirebaseRemoteConfig::FetchFailureReason;

sdk::FirebaseRemoteConfig& Firebase() {
  return sdk::Get<sdk::FirebaseRemoteConfig>();
}

}  // namespace

JV_RemoteConfigController::JV_RemoteConfigController() {
  // Two of these callbacks capture this, so they are valid only as long as the controller lives.
  // The flag is read at each call, so the source need not be set again once the defaults are in.
  SetSource({
      .text = [](const std::string& key) { return Firebase().GetValue(key); },
      .logException = [this](const std::exception& exception) { LogException(exception); },
      .hasDefaults = [this] { return defaultsInstalled_; },
  });
}

Task<> JV_RemoteConfigController::InitializeRequirements() {
  try {
    co_await SetDefaultRemoteConfig();
  } catch (const std::exception& exception) {
    // The rest of start-up waits for this service, and every read has a fallback.
    LogException(exception);
  }
  // Reached even when the defaults failed, so a launch with that error still tries to get fresh
  // values.
  co_await FetchRemoteConfigValues(FETCH_TIMEOUT_MS);
}

Task<> JV_RemoteConfigController::SetDefaultRemoteConfig() {
  co_await Firebase().SetDefaults(
      GetRCValuesDefaults(JV_GameSettings::Get(), JV_RCGameKeysScriptable::Get(),
                          UserData::preferences().IsConditionalOverrideApplied()));
  // Set before the activation, so subscribers of OnFetchActivated already find the defaults in
  // place, and an activation that throws does not hide them.
  defaultsInstalled_ = true;
  co_await ActivateLastFetchedRemoteConfigValues();
}

Task<> JV_RemoteConfigController::ActivateLastFetchedRemoteConfigValues() {
  const bool changed = co_await Firebase().Activate();
  if (Debug::IsDebugActive()) {
    LogValues("RCJV");
    LogValues("RCG");
  }
  Log(CompositeFormat("Remote config values activated[{0}]", changed));
  OnFetchActivated.RaiseCatching([this](const std::exception& error) { LogException(error); });
}

Task<> JV_RemoteConfigController::FetchRemoteConfigValues(int maxWaitMillisecondsForFetch) {
  const double start = Time::Unscaled();
  try {
    // A zero cache expiration makes Firebase ask the server instead of settling for recently
    // fetched values. The task is kept in the member so that its state can still be examined after
    // the wait.
    RemoteConfigTask = Firebase().Fetch(/*cacheExpiration=*/TimeSpan::zero());
    co_await EndsWithin(RemoteConfigTask, maxWaitMillisecondsForFetch / 1000.0);
    co_await FetchRemoteConfigValuesComplete(RemoteConfigTask);
  } catch (const std::exception& exception) {
    LogException(exception);
  }

  // Whole seconds, for the log only: 3000 gives 3, and 2500 would give 2, while the wait above
  // divides by 1000.0 and would last 2.5.
  const int limit = maxWaitMillisecondsForFetch / 1000;
  if (RemoteConfigTask.IsDone()) {
    const auto elapsed = static_cast<float>(Time::Unscaled() - start);
    Log(CompositeFormat("Fetching completed in time: {0}/{1} seconds.", elapsed, limit));
  } else {
    Log(CompositeFormat("Fetching was longer than {0} seconds. Continuing without activation",
                        limit));
  }
}

Task<> JV_RemoteConfigController::FetchRemoteConfigValuesComplete(Task<> fetchTask) {
  if (fetchTask.IsCancelled()) {
    Log("Fetch canceled.");
  } else if (fetchTask.IsFaulted()) {
    LogError("Fetch encountered an error.");
  } else if (fetchTask.IsDone()) {
    Log("Fetch completed successfully!");
  }

  // The task's own state above is merely logged. Firebase's status decides whether to activate, so
  // a fetch still pending here leaves the active values as they are.
  const sdk::FirebaseRemoteConfig::Info info = Firebase().GetInfo();
  if (info.lastFetchStatus == LastFetchStatus::Success) {
    co_await ActivateLastFetchedRemoteConfigValues();
    Log(CompositeFormat("Remote data loaded and ready (last fetch time {0}).",
                        ToIso8601(info.fetchTime)));
  } else if (info.lastFetchStatus == LastFetchStatus::Pending) {
    Log("Latest Fetch call still pending.");
  } else if (info.lastFetchFailureReason == FetchFailureReason::Throttled) {
    Log("Fetch throttled until " + ToIso8601(info.throttledEndTime));
  } else if (info.lastFetchFailureReason == FetchFailureReason::Error) {
    Log("Fetch failed for unknown reason");
  }
}

void JV_RemoteConfigController::LogValues(std::string_view prefix) const {
  for (const std::string& key : Firebase().GetKeysByPrefix(prefix)) {
    Log("Remote config value " + key + " : " + Firebase().GetValue(key));
  }
}

}  // namespace Jorvane
