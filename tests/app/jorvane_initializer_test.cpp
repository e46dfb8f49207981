/*
 * Checks in which order the services are listed and when they leave Idle. The first wave is
 * started by InitializeBasicServices() and ends with OnInitialized; Inititalize() starts the
 * second, which ends with OnServicesInitialized. The tests follow that order, running frames
 * between the steps, since the work goes on after the calls return.
 */
#include "app/jorvane_initializer.h"

#include <gmock/gmock.h>

#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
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
#include "support/backend_fixture.h"
#include "userdata/playfab/playfab_controller.h"

namespace Jorvane {
namespace {

using enum ServiceStatus;

// Casting to a reference throws std::bad_cast for a service that is no ServiceBase, where a
// pointer cast would give null.
ServiceStatus StatusOf(IService* service) {
  return dynamic_cast<ServiceBase&>(*service).Status();
}

class InitializerTest : public BackendTest {};

TEST_F(InitializerTest, CreatesEveryServiceIdleInTheOrderOfItsWaves) {
  // Compared by address and position, so a service that is missing, added or moved fails the test.
  // The first four belong to the first wave, the other twelve to the second.
  const std::vector<IService*> expected{
      &JV_LocalizationController::instance(),
      &JV_GeoLocationController::instance(),
      &JV_ConsentController::instance(),
      &JV_BugsnagController::instance(),
      &JV_FirebaseDependenciesController::instance(),
      &JV_FirebaseAuthController::instance(),
      &JV_FirestoreController::instance(),
      &JV_AnalyticsManager::instance(),
      &JV_FirebaseAnalyticsController::instance(),
      &JV_AppsflyerController::instance(),
      &JV_AmplitudeController::instance(),
      &JV_RemoteConfigController::instance(),
      &JV_AdController::instance(),
      &JV_FacebookController::instance(),
      &JV_PlayFabController::instance(),
      &JV_NotificationController::instance(),
  };
  const std::vector<IService*> all = JorvaneInitializer::instance().AllServices();
  EXPECT_EQ(all, expected);
  // Listing the services must not start any of them.
  for (IService* service : all) EXPECT_EQ(StatusOf(service), Idle);
}

TEST_F(InitializerTest, TheFirstWaveEndsAfterTheAdapterAndTheSecondBeginsAFrameLater) {
  JorvaneInitializer& initializer = JorvaneInitializer::instance();
  std::optional<std::string> cultureAtTheEnd;
  // The culture is copied inside the handler, so it shows what the adapter knew at that moment and
  // not what it learned later.
  initializer.OnInitialized.Subscribe(
      [&] { cultureAtTheEnd = JorvaneAdapter::instance().CurrentCulture.Name(); });
  initializer.InitializeBasicServices();
  ASSERT_TRUE(RunUntil([&] { return cultureAtTheEnd.has_value(); }));
  EXPECT_EQ(cultureAtTheEnd, "en-US") << "the adapter has read the culture by then";
  EXPECT_TRUE(JV_ConsentController::instance().IsReady());

  int secondWaves = 0;
  initializer.OnServicesInitialized.Subscribe([&] { ++secondWaves; });
  initializer.Inititalize();
  const std::vector<IService*> all = initializer.AllServices();
  // No frame has run since the call, so everything after the first four must still be idle.
  for (IService* service : std::span(all).subspan(4)) EXPECT_EQ(StatusOf(service), Idle);
  RunFrames();
  EXPECT_NE(StatusOf(&JV_FirebaseDependenciesController::instance()), Idle);
  // Waits for the wave to finish; a second request made earlier would not meet services that are
  // already done.
  ASSERT_TRUE(RunUntil([&] { return secondWaves == 1; }));

  // As after a consent withdrawal: every service turns the request down, and the wave ends at once.
  const int ignored = CountLogged("Initialization request ignored.");
  initializer.Inititalize();
  RunFrames(2);
  EXPECT_EQ(secondWaves, 2);
  // The 16 services less the 4 of the first wave, which this call leaves alone.
  EXPECT_EQ(CountLogged("Initialization request ignored."), ignored + 12);
}

}  // namespace
}  // namespace Jorvane
