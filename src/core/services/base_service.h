#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "core/services/singleton.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "platform/formats/date_time.h"

// A service waits for those it depends on, then starts in two steps: after `InitializeRequirements`
// others may use it, and `InitializeFully` finishes in the background. One whose first step fails
// stays in `Failure`, and its dependents wait for ever.

namespace Jorvane {

JV_ENUM(ServiceStatus, (Idle, 0), (WaitingForDependencies, 1), (Initializing, 2), (Failure, 3),
        (Usable, 4), (Initialized, 5));

// A service, as the initializer and its dependents see it.
class IService {
 public:
  virtual ~IService() = default;

  virtual bool IsReady() const = 0;
  // The task of `InitializeRequirements`.
  virtual Task<> InitializationTask() const = 0;
  // Ends, without an error, when the service is usable or has failed.
  virtual Task<> InitializeService(std::vector<IService*> dependencies = {}) = 0;

  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
};

struct ServiceInitialization {
  IService* service;
  std::vector<IService*> dependencies;
};

// All of `BaseService<T>` that does not depend on `T`.
class ServiceBase : public IService, public Tracked {
 public:
  ServiceStatus Status() const { return status_; }
  bool IsReady() const override { return status_ > ServiceStatus::Failure; }
  bool IsInitialized() const { return status_ == ServiceStatus::Initialized; }

  Task<> InitializationTask() const override { return initializationTask_; }
  Task<> InitializeService(std::vector<IService*> dependencies = {}) override;

  // These log with the service as context: under JV_INIT while it starts, then under GAME.
  void Log(LogType type, std::string_view message) const;
  void Log(std::string_view message) const { Log(LogType::Log, message); }
  void LogWarning(std::string_view message) const { Log(LogType::Warning, message); }
  void LogError(std::string_view message) const { Log(LogType::Error, message); }
  void LogException(const std::exception& exception) const;
  void LogFatalException(const std::exception& exception) const;
  // Once the service is ready, adds the time since its last change of status: "Usable (1.204)".
  std::string TimedMessage(std::string_view message) const;

  // Each is raised once. A listener that comes later is not called.
  Event<> OnReadyToUse;
  Event<> OnInitialized;

 protected:
  explicit ServiceBase(LogContext name);

  virtual Task<> InitializeRequirements() { return {}; }
  // The service counts as initialized when this task has ended, however it ends.
  virtual Task<> InitializeFully() { return {}; }

  void SetStatus(ServiceStatus status);

 private:
  void OnServiceUsable();
  void OnServiceInitialized();

  LogContext name_;
  std::atomic<ServiceStatus> status_ = ServiceStatus::Idle;
  TimeSpan lastStatusChangedTime_{};  // since logging began
  Task<> initializationTask_;
};

// `class JV_AdController : public BaseService<JV_AdController>`.
template <typename T>
class BaseService : public ServiceBase, public Singleton<T> {
 protected:
  BaseService() : ServiceBase(LogContext::Of<T>()) {}
};

}  // namespace Jorvane
