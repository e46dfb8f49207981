/*
 * Passes the consent decision, events, properties, screens and crash reports to Firebase Analytics
 * and Crashlytics. The two are switched separately but by the same decision, first at
 * initialization and again whenever SetGdprConsent is called. The sending methods do not look at
 * consent themselves.
 */
#include "engagement/analytics/providers/firebase_analytics_controller.h"

#include "engagement/consent/consent_controller.h"
#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/registry.h"

namespace Jorvane {

Task<> JV_FirebaseAnalyticsController::InitializeRequirements() {
  SetGdprConsent(JV_ConsentController::instance().HaveConsent());
  co_return;
}

// Each call catches its own exceptions, so a failure in Analytics does not keep Crashlytics from
// hearing the decision.
void JV_FirebaseAnalyticsController::SetGdprConsent(bool consent) {
  SetAnalyticsCollectionState(consent);
  SetCrashlyticsCollectionState(consent);
}

void JV_FirebaseAnalyticsController::SetAnalyticsCollectionState(bool gdprAccepted) {
  try {
    // Refusal is passed on as well as consent: false switches the collection off.
    sdk::Get<sdk::FirebaseAnalytics>().SetAnalyticsCollectionEnabled(gdprAccepted);
  } catch (const std::exception&) {
    // The other SDKs must still hear of the player's decision.
  }
}

void JV_FirebaseAnalyticsController::SetCrashlyticsCollectionState(bool gdprAccepted) {
  try {
    sdk::Get<sdk::Crashlytics>().SetCrashlyticsCollectionEnabled(gdprAccepted);
  } catch (const std::exception&) {
    // Likewise.
  }
}

void JV_FirebaseAnalyticsController::SendEvent(const std::string& eventName,
                                               const JV_Parameters& parameters) {
  // Logged before the call, so the attempt shows in the log even if the SDK throws. The line tells
  // that the event was handed over, not that it was collected.
  LogWarning(fmt::format("PWK Event Sent to Firebase: {} with parameters: [{}]", eventName,
                         Common::ParametersToString(parameters)));
  // Numbers keep their type here, unlike in the AppsFlyer controller, which sends text.
  sdk::Get<sdk::FirebaseAnalytics>().LogEvent(eventName, ToEventParameters(parameters));
}

void JV_FirebaseAnalyticsController::SendProperty(const std::string& propertyName,
                                                  const std::string& propertyValue) {
  LogWarning(fmt::format("PWK Property Sent to Firebase: {} with value: [{}]", propertyName,
                         propertyValue));
  // A property has only a text value here, so a caller with a number must format it first.
  sdk::Get<sdk::FirebaseAnalytics>().SetUserProperty(propertyName, propertyValue);
}

void JV_FirebaseAnalyticsController::SetCurrentScreen(const std::string& screenName,
                                                      const std::string& screenClass) {
  sdk::Get<sdk::FirebaseAnalytics>().SetCurrentScreen(screenName, screenClass);
}

void JV_FirebaseAnalyticsController::LogCrashlytics(const std::string& msg) {
  sdk::Get<sdk::Crashlytics>().Log(msg);
}

void JV_FirebaseAnalyticsController::LogCrashlyticsException(const std::exception& ex,
                                                             ExceptionSource source) {
  // The source goes in front as a prefix in brackets, which tells apart equal exceptions from
  // different places.
  sdk::Get<sdk::Crashlytics>().LogException(ex, fmt::format("[{0}]: ", source));
}

}  // namespace Jorvane
