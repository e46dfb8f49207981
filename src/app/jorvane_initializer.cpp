#include "app/jorvane_initializer.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/geo_location_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/waits.h"
#include "userdata/playfab/playfab_controller.h"
#include "userdata/version_migrator.h"

namespace Jorvane {
namespace {

template <typename Service, typename... Dependencies>
ServiceInitialization Register() {
  return {&Service::instance(), {&Dependencies::instance()...}};
}

// Each line is a service, then those that it waits for.
std::vector<ServiceInitialization> CreateBasicServices() {
  return {
      Register<JV_LocalizationController>(),
      Register<JV_GeoLocationController>(),
      Register<JV_ConsentController, JV_GeoLocationController>(),
  };
}

std::vector<ServiceInitialization> CreateServices() {
  return {
      Register<JV_RemoteConfigController>(),
      Register<JV_PlayFabController>(),
  };
}

Task<> InitServices(const std::vector<ServiceInitialization>& wave) {
  std::vector<AnyTask> starts;
  for (const auto& [service, dependencies] : wave)
    starts.push_back(service->InitializeService(dependencies));
  return WhenAll(std::move(starts));
}

}  // namespace

JorvaneInitializer::JorvaneInitializer()
    : basicServices_(CreateBasicServices()), services_(CreateServices()) {
  Input::SetMultiTouchEnabled(false);
  Time::SetTargetFrameRate(60);
  Debug::ListenToEngineLog(true);
  JorvaneAdapter::InitUserData();
  JV_VersionMigrator::CheckSDKVersion();
  JV_VersionMigrator::MigrateGamePendingPreferences();
}

Task<> JorvaneInitializer::InitializeBasicServices() {
  co_await InitServices(basicServices_);
  JorvaneAdapter::instance().Initialize();
  OnInitialized.Raise();
}

Task<> JorvaneInitializer::Inititalize() {
  co_await NextFrame();
  co_await InitServices(services_);
  OnServicesInitialized.Raise();
}

std::vector<IService*> JorvaneInitializer::AllServices() const {
  std::vector<IService*> all;
  for (const auto* wave : {&basicServices_, &services_}) {
    for (const ServiceInitialization& entry : *wave) all.push_back(entry.service);
  }
  return all;
}

}  // namespace Jorvane
