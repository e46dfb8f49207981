#include "core/net/internet_connection.h"

#include "core/log/debug.h"
#include "core/settings/framework_settings.h"
#include "platform/engine/game_time.h"
#include "platform/sdk/registry.h"
#include "platform/sdk/web.h"

namespace Jorvane {
namespace {

constexpr char kLogContext[] = "InternetConnectionUtils";

Task<sdk::WebResponse> Probe(int timeout) {
  return sdk::Get<sdk::Web>().Send(
      {.url = JV_FrameworkSettings::Get().onlineProbeUrl, .timeout = std::max(timeout, 0)});
}

}  // namespace

Task<bool> InternetConnectionUtils::CheckInternetConnection(int timeout) {
  Debug::Log("Online status: researching...", kLogContext);
  const double start = Time::Unscaled();
  const sdk::WebResponse response = co_await Probe(timeout);

  const std::string elapsed = FormatNumber(Time::Unscaled() - start, "0.00");
  if (response.Succeeded()) {
    Debug::Log("Online status: connected in " + elapsed, kLogContext);
  } else {
    Debug::LogWarning("Online status: " + response.error + " in " + elapsed, kLogContext);
  }
  co_return response.Succeeded();
}

Task<> InternetConnectionUtils::WarmupWebRequest(int timeout) {
  co_await Probe(timeout);
}

Task<> Common::CheckInternetConnection(std::function<void(bool)> action) {
  const sdk::WebResponse response = co_await Probe(0);
  action(response.Succeeded());
}

}  // namespace Jorvane
