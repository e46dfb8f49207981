/*
 * Starts the Bugsnag notifier and configures it, then passes exceptions on once the service is
 * ready. Initialization checks the key, waits a frame, calls Init and only then Configure.
 */
#include "engagement/analytics/providers/bugsnag_controller.h"

#include <stdexcept>

#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "platform/engine/waits.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

Task<> JV_BugsnagController::InitializeRequirements() {
  // A missing key makes the start fail with a message, before the wait for the next frame.
  if (JV_GameSettings::Get().bugsnagApiKey.empty()) {
    throw std::runtime_error("Bugsnag Api key is null or empty. Please verify the game settings.");
  }
  if (!co_await BugsnagInitializer()) co_return;

  // Runs after the frame's wait, so ReleaseStage is chosen when the kind of build is known.
  // UniqueLogsPerSecond is used as a length of time, not as a rate: 5 becomes a period of five
  // seconds.
  sdk::Get<sdk::Bugsnag>().Configure({
      .AutoNotify = AutoNotify,
      .AutoDetectAnrs = AutoDetectAnrs,
      .AutoCaptureSessions = AutoCaptureSessions,
      .UniqueLogsTimePeriod = std::chrono::seconds(UniqueLogsPerSecond),
      .NotifyLevel = NotifyLevel,
      .ReleaseStage = Debug::isDebugBuild ? "development" : "production",
      .MaximumBreadcrumbs = MaximumBreadcrumbs,
      .ScriptingBackend = FindScriptingBackend(),
      .DotnetScriptingRuntime = FindDotnetScriptingRuntime(),
      .DotnetApiCompatibility = FindDotnetApiCompatibility(),
  });
}

// The wave is started before the preloader has noted whether this is a debug build. A frame later
// it has, and a task always resumes on the main thread.
Task<bool> JV_BugsnagController::BugsnagInitializer() {
  co_await NextFrame();
  co_return BugsnagMainThreadInitializer();
}

bool JV_BugsnagController::BugsnagMainThreadInitializer() {
  const std::string& apiKey = JV_GameSettings::Get().bugsnagApiKey;
  // Init is never called with an empty key. The false travels back through BugsnagInitializer, and
  // Configure is then skipped.
  if (apiKey.empty()) return false;
  sdk::Get<sdk::Bugsnag>().Init(apiKey, AutoNotify);
  return true;
}

void JV_BugsnagController::Notify(const std::exception& exception, sdk::Severity severity) const {
  if (IsReady()) sdk::Get<sdk::Bugsnag>().Notify(exception, severity);
}

}  // namespace Jorvane
