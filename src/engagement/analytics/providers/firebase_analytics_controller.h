#pragma once

#include <exception>
#include <string>

#include "core/services/base_service.h"
#include "engagement/analytics/parameter.h"

namespace Jorvane {

// Hands events and properties to Firebase Analytics, and crash reports to Crashlytics. Without
// consent the calls are still made: it is the SDKs that drop them.
class JV_FirebaseAnalyticsController : public BaseService<JV_FirebaseAnalyticsController> {
 public:
  // These three never throw.
  void SetGdprConsent(bool consent);
  void SetAnalyticsCollectionState(bool gdprAccepted);
  void SetCrashlyticsCollectionState(bool gdprAccepted);

  void SendEvent(const std::string& eventName, const JV_Parameters& parameters);
  void SendProperty(const std::string& propertyName, const std::string& propertyValue);
  void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);

  // Safe from any thread.
  void LogCrashlytics(const std::string& msg);
  void LogCrashlyticsException(const std::exception& ex, ExceptionSource source);

 private:
  Task<> InitializeRequirements() override;
};

}  // namespace Jorvane
