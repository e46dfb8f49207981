#include "engagement/consent/geo_location_controller.h"

#include "core/net/web_request_utils.h"
#include "core/settings/framework_settings.h"
#include "platform/formats/json.h"
#include "platform/formats/strings.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

constexpr int kStartUpTimeoutSeconds = 5;

// It carries the key, so it must stay out of the log.
std::string fullURL() {
  const auto& settings = JV_FrameworkSettings::Get();
  return WebRequestUtils::AddUrlParameters(settings.geolocationUrl + "json/",
                                           {{"key", settings.geolocationApiKey}});
}

// Throws `JsonError`, also for a body such as {"error": "quota exceeded"}: kept as a location, that
// would never have the player asked for consent.
GeoData ReadAnswer(std::string_view body) {
  auto answer = FromJsonText<GeoData>(body);
  if (IsBlank(answer.CountryCode.value_or(""))) throw JsonError("The answer has no country code");
  answer.IsLocated = true;
  return answer;
}

}  // namespace

Task<> JV_GeoLocationController::InitializeRequirements() {
  geoData_.Restore([this](const std::exception& error) {
    LogException(std::runtime_error(fmt::format(
        "Exception occured when trying to load GeoData local file json ---> {}", error.what())));
  });
  if (!GeoData().IsLocated) return StartLocatingTask({}, kStartUpTimeoutSeconds);
  Log("GeoLocation status: restored");
  return {};
}

Task<> JV_GeoLocationController::StartLocatingTask(Listener onDataFetched, int timeout) {
  if (lookup_.IsDone()) lookup_ = LocateAsync(std::move(onDataFetched), timeout);
  return lookup_;
}

Task<> JV_GeoLocationController::LocateAsync(Listener onDataFetched, int timeout) {
  Log("GeoLocation status: researching...");
  if (onDataFetched) GeoDataFetched.Subscribe(std::move(onDataFetched));

  const sdk::WebResponse response =
      co_await sdk::Get<sdk::Web>().Send({.url = fullURL(), .timeout = timeout});
  if (response.Succeeded()) {
    OnCompleteRequest(response.body);
  } else {
    LogError(response.error);
    LogFailedLookup(response.error);
  }
}

void JV_GeoLocationController::OnCompleteRequest(std::string_view body) {
  try {
    geoData_.value = ReadAnswer(body);
  } catch (const JsonError& error) {
    return LogFailedLookup(error.what());
  }
  Log("GeoLocation status: located");
  geoData_.Save();
  GeoDataFetched.Raise(GeoData());
}

void JV_GeoLocationController::LogFailedLookup(std::string_view reason) const {
  LogError(fmt::format("GeoLocation status: failed to locate with error: {}", reason));
}

}  // namespace Jorvane
