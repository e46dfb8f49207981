/*
 * Starts Amplitude under the player's id, sends it events and user properties, and turns consent
 * into its opt-out switch. Initialization ends by applying the consent known at that time, and
 * later changes come through SetGdprConsent. The public property overloads meet in one private
 * method, which sends the value and then logs it.
 */
#include "engagement/analytics/providers/amplitude_controller.h"

#include "core/settings/game_settings.h"
#include "engagement/consent/consent_controller.h"
#include "platform/sdk/amplitude.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

sdk::Amplitude& amplitude() {
  return sdk::Get<sdk::Amplitude>();
}

}  // namespace

Task<> JV_AmplitudeController::InitializeRequirements() {
  amplitude().setLogging(true);
  amplitude().trackSessionEvents(true);
  // PWKID is dereferenced without a check, so it must be set before this service starts.
  amplitude().init(JV_GameSettings::Get().amplitudeApiKey, *UserData::preferences().PWKID);
  Log("Amplitude initialized with deviceId: [" + amplitude().getDeviceId() + "]");
  SetGdprConsent(JV_ConsentController::instance().HaveConsent());
  co_return;
}

void JV_AmplitudeController::SetGdprConsent(bool consent) {
  // Amplitude asks the opposite question: consent true becomes opt-out false.
  amplitude().setOptOut(!consent);
}

void JV_AmplitudeController::SendEvent(const std::string& eventName,
                                       const JV_Parameters& parameters) {
  // Throws before anything is sent or logged.
  RequireDistinctNames(parameters);
  amplitude().logEvent(eventName, ToEventParameters(parameters));
  LogWarning(fmt::format("PWK Event Sent to Amplitude: {} with parameters: [{}]", eventName,
                         Common::ParametersToString(parameters)));
}

void JV_AmplitudeController::SendProperty(const std::string& propertyName,
                                          const std::string& propertyValue) {
  // The braces build a JV_Parameter, which selects the private overload rather than this one
  // again.
  SendProperty({propertyName, propertyValue});
}

void JV_AmplitudeController::SendProperty(const std::string& propertyName, int propertyValue) {
  // The number stays a number, widened to 64 bits, and is not sent as text.
  SendProperty({propertyName, propertyValue});
}

void JV_AmplitudeController::SendProperty(const JV_Parameter& property) {
  amplitude().setUserProperty(property.parameterName, property.parameterValue);
  LogWarning(fmt::format("PWK Property Sent to Amplitude: {0} with parameter: [{1}]",
                         property.parameterName, property.ValueText()));
}

}  // namespace Jorvane
