/*
 * Connects the ad service to the windows that request and hide ads, to the analytics filters and
 * to the background music. Requests go to the service through lambdas, while its own events go
 * straight to the music controller, which has to exist before this runs.
 */
#include "app/adapter/jorvane_adapter.h"
#include "app/wiring/wiring.h"
#include "content/audio/playlist_audio_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "ui/windows/window_events.h"

namespace Jorvane {

// The listeners reach for the service only when they are called: the initializer creates it.
void WireAds(JV_PlaylistAudioController& music) {
  using Ads = JV_AdController;
  WindowEvents::OnRequestMrec.Subscribe([](int y, MrecPlacement placement, SceneObject& window) {
    Ads::instance().RequestMrec(y, placement, window);
  });
  WindowEvents::OnHideMrec.Subscribe([] { Ads::instance().HideMrec(); });
  WindowEvents::OnRequestBottomBanner.Subscribe([] { Ads::instance().RequestBottomBanner(); });
  WindowEvents::OnHideBottomBanner.Subscribe([] { Ads::instance().HideBottomBanner(); });

  JV_AnalyticsManager::OnCustomFilter.Subscribe(
      [](const auto& name, const auto& value) { Ads::instance().SetCustomFilter(name, value); });

  // Unlike the ad service, the adapter is fetched right now.
  JV_CrossPromotionController::OnAppClicked.Subscribe(JorvaneAdapter::instance(),
                                                      &JorvaneAdapter::OnCrossPromoAppClicked);

  // These events are static, so subscribing to them does not need the service itself.
  Ads::OnShowingAd.Subscribe(music, &JV_PlaylistAudioController::OnShowingAd);
  Ads::OnShowingAdFinished.Subscribe(music, &JV_PlaylistAudioController::OnShowingAdFinished);
}

}  // namespace Jorvane
