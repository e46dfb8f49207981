#pragma once

#include <exception>
#include <string>

#include "core/services/base_service.h"
#include "platform/sdk/bugsnag.h"

namespace Jorvane {

// Reports errors to Bugsnag, whatever the player's consent. It starts in the first wave, so that
// the failures of the second are reported.
class JV_BugsnagController : public BaseService<JV_BugsnagController> {
 public:
  static constexpr bool AutoNotify = true;
  static constexpr bool AutoDetectAnrs = true;
  static constexpr bool AutoCaptureSessions = true;
  // The seconds within which equal log messages are reported only once.
  static constexpr int UniqueLogsPerSecond = 5;
  static constexpr LogType NotifyLevel = LogType::Exception;
  static constexpr int MaximumBreadcrumbs = 25;

  // Dropped, not queued, until the service is ready. Safe from any thread.
  void Notify(const std::exception& exception, sdk::Severity severity) const;

 private:
  Task<> InitializeRequirements() override;

  // Both tell whether the notifier was started.
  static Task<bool> BugsnagInitializer();
  static bool BugsnagMainThreadInitializer();

  // How a report describes the build.
  static std::string FindScriptingBackend() { return "native"; }
  static std::string FindDotnetScriptingRuntime() { return "none"; }
  static std::string FindDotnetApiCompatibility() { return "C++20"; }
};

}  // namespace Jorvane
