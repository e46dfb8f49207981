#pragma once

#include <exception>
#include <string>

#include "platform/engine/engine_log.h"
#include "platform/formats/date_time.h"
#include "platform/formats/enum.h"

namespace Jorvane::sdk {

JV_ENUM(Severity, (Info), (Warning), (Error));

// Error reports.
class Bugsnag {
 public:
  struct Configuration {
    bool AutoNotify = false;
    bool AutoDetectAnrs = false;  // reports an app that has stopped responding
    bool AutoCaptureSessions = false;
    // Log messages from this level up are reported unasked, and equal ones once in the period.
    TimeSpan UniqueLogsTimePeriod{};
    LogType NotifyLevel = LogType::Exception;
    std::string ReleaseStage;
    int MaximumBreadcrumbs = 0;
    std::string ScriptingBackend;
    std::string DotnetScriptingRuntime;
    std::string DotnetApiCompatibility;
  };

  virtual ~Bugsnag() = default;

  // On the main thread, before the others.
  virtual void Init(const std::string& apiKey, bool autoNotify) = 0;
  virtual void Configure(Configuration configuration) = 0;
  // Safe from any thread.
  virtual void Notify(const std::exception& exception, Severity severity) = 0;
};

}  // namespace Jorvane::sdk
