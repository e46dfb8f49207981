/*
 * Drives the start of a service as a chain of status changes: wait for the dependencies, run the
 * first step, announce that the service is usable, then let the second step finish unawaited. Each
 * change goes through `SetStatus`, which logs it and stamps the time. Dependents poll the same
 * status through `IsReady`, so setting `Usable` is what lets them go on.
 */
#include "core/services/base_service.h"

#include <algorithm>

#include "core/log/debug.h"
#include "platform/engine/waits.h"

namespace Jorvane {
namespace {

LogCategory CategoryOf(bool started) {
  return started ? LogCategory::GAME : LogCategory::JV_INIT;
}

}  // namespace

ServiceBase::ServiceBase(LogContext name) : name_(std::move(name)) {
  SetStatus(ServiceStatus::Idle);
}

Task<> ServiceBase::InitializeService(std::vector<IService*> dependencies) {
  // A failed service may be started again; a call in any later state than `Idle` other than
  // `Failure` only logs a warning.
  if (Status() != ServiceStatus::Idle && Status() != ServiceStatus::Failure) {
    LogWarning(fmt::format("Service {}. Initialization request ignored.", Status()));
    co_return;
  }

  if (!dependencies.empty()) {
    co_await NextFrame();
    SetStatus(ServiceStatus::WaitingForDependencies);
    // The lambda refers to a by-value parameter, which lives in the coroutine frame and so
    // outlasts the suspension.
    co_await WaitUntil([&] { return std::ranges::all_of(dependencies, &IService::IsReady); });
  }

  SetStatus(ServiceStatus::Initializing);
  try {
    initializationTask_ = InitializeRequirements();
    co_await initializationTask_;
    OnServiceUsable();
    // Not awaited, so this task ends while the second step may still run. The `Ref` is tested
    // because the service may be gone by then.
    InitializeFully().OnFinished([self = Ref(*this)] {
      if (self) self->OnServiceInitialized();
    });
  } catch (const std::exception& exception) {
    SetStatus(ServiceStatus::Failure);
    LogException(exception);
  }
}

void ServiceBase::OnServiceUsable() {
  SetStatus(ServiceStatus::Usable);
  OnReadyToUse.Raise();
}

void ServiceBase::OnServiceInitialized() {
  SetStatus(ServiceStatus::Initialized);
  OnInitialized.RaiseCatching([this](const std::exception& error) { LogException(error); });
}

void ServiceBase::SetStatus(ServiceStatus status) {
  // Stored before logging, because the log category and the time suffix both depend on the new
  // status.
  status_ = status;
  // Logged first, so that the line tells how long the previous status lasted.
  Log(TimedMessage(EnumName(status)));
  lastStatusChangedTime_ = Debug::GetTimeSinceStartup();
}

std::string ServiceBase::TimedMessage(std::string_view message) const {
  if (Status() <= ServiceStatus::Failure) return std::string(message);
  return CompositeFormat(R"({0} ({1:s\.fff}))", message,
                         Debug::GetTimeSinceStartup() - lastStatusChangedTime_);
}

void ServiceBase::Log(LogType type, std::string_view message) const {
  const LogCategory category = CategoryOf(IsInitialized());
  if (type == LogType::Error) Debug::LogCustomError(message, category, name_);
  if (type == LogType::Warning) Debug::LogCustomWarning(message, category, name_);
  if (type == LogType::Log) Debug::LogCustom(message, category, name_);
}

void ServiceBase::LogException(const std::exception& exception) const {
  Debug::LogCustomException(exception, ExceptionSource::JV, CategoryOf(IsReady()), name_);
}

void ServiceBase::LogFatalException(const std::exception& exception) const {
  Debug::LogCustomFatalException(exception, ExceptionSource::JV, CategoryOf(IsReady()), name_);
}

}  // namespace Jorvane
