/*
 * Builds two lists of services, each entry with the services it waits for, and runs each list as a
 * wave. The constructor creates the services first and loads the user data after that.
 * `InitializeBasicServices` then starts the first list and `Inititalize` the second, and each
 * raises its event once its whole wave is done. Those events drive the start-up states: the first
 * moves `PreloaderState` on, the second `LoadingState`.
 */
#include "app/jorvane_initializer.h"

#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
#include "core/log/debug.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/analytics/providers/amplitude_controller.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "engagement/analytics/providers/bugsnag_controller.h"
#include "engagement/analytics/providers/facebook_controller.h"
#include "engagement/analytics/providers/firebase_analytics_controller.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/geo_location_controller.h"
#include "engagement/firebase/auth_controller.h"
#include "engagement/firebase/dependencies_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/game_time.h"
#include "platform/engine/input.h"
#include "platform/engine/waits.h"
#include "userdata/playfab/playfab_controller.h"
#include "userdata/version_migrator.h"

namespace Jorvane {
namespace {

// Building the lists is what creates the services, through these `instance()` calls. The pack
// expands to one pointer for each dependency, and to an empty list when there are none.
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
      Register<JV_BugsnagController>(),
  };
}

// The lines need not follow the order of readiness. `Firebase`, `JV_FirebaseAnalyticsController`,
// `JV_AnalyticsManager`, `JV_FirebaseAuthController` and `JV_FirestoreController` become ready one
// after another, though the manager stands below the last two. A cycle among the dependencies
// would keep the wave from ending.
std::vector<ServiceInitialization> CreateServices() {
  using Firebase = JV_FirebaseDependenciesController;
  return {
      Register<Firebase>(),
      Register<JV_FirebaseAuthController, JV_AnalyticsManager, Firebase>(),
      Register<JV_FirestoreController, JV_AnalyticsManager, JV_FirebaseAuthController, Firebase>(),
      Register<JV_AnalyticsManager, JV_FirebaseAnalyticsController, JV_AppsflyerController,
               JV_AmplitudeController>(),
      Register<JV_FirebaseAnalyticsController, Firebase>(),
      Register<JV_AppsflyerController>(),
      Register<JV_AmplitudeController>(),
      Register<JV_RemoteConfigController, JV_AnalyticsManager, Firebase>(),
      Register<JV_AdController, JV_RemoteConfigController>(),
      Register<JV_FacebookController>(),
      Register<JV_PlayFabController>(),
      Register<JV_NotificationController, JV_FirestoreController, JV_RemoteConfigController>(),
  };
}

// Every service is started before the wave is waited for as a whole, which lets a service depend
// on one further down the list.
Task<> InitServices(const std::vector<ServiceInitialization>& wave) {
  std::vector<AnyTask> starts;
  starts.reserve(wave.size());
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
  // The adapter comes before the event, so that the listeners find it initialized.
  JorvaneAdapter::instance().Initialize();
  OnInitialized.Raise();
}

Task<> JorvaneInitializer::Inititalize() {
  // Puts the start of the wave off to a later frame than the call.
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
