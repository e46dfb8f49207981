/*
 * Answers the ad network's callbacks, which arrive on a thread of its own. The end of a
 * full-screen ad is passed on through atomic flags, which the attempt waiting on the main thread
 * polls. Counts and changes to the placeholders are queued for the main thread instead. The
 * banner's loaded, shown and failed events are raised straight away, so their listeners run on the
 * network's thread too.
 */
#include "core/screen/dpi_manager.h"
#include "engagement/analytics/analytics_manager.h"
#include "monetization/ads/ad_controller.h"
#include "monetization/ads/local_banner.h"
#include "monetization/ads/local_mrec.h"
#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"

namespace Jorvane {

using enum JV_Analytics_Ad_Type;

void JV_AdController::ADDispatchAction(std::function<void()> action) {
  RunOnMainThread(std::move(action));
}

// Takes the counter as a member pointer, so one path serves the received, shown and clicked
// counts. The queued work holds `this`, so the controller must still exist when it runs.
void JV_AdController::DispatchCount(void (JV_AdController::*count)(JV_Analytics_Ad_Type),
                                    JV_Analytics_Ad_Type adType) {
  ADDispatchAction([this, count, adType] { (this->*count)(adType); });
}

// An ad that was not available at its request counts as received when it first shows.
void JV_AdController::DispatchSlotShown(JV_AdState& slot, JV_Analytics_Ad_Type adType) {
  // `exchange` sets the flag and returns its old value in one step. If a request found no ad, the
  // first show adds one received and one shown, and a second show adds only one shown.
  if (!slot.received.exchange(true)) DispatchCount(&JV_AdController::OnJVAdReceived, adType);
  DispatchCount(&JV_AdController::OnJVAdShown, adType);
}

void JV_AdController::writeExternalStorageResponse(int result) {
  Log(fmt::format("writeExternalStorageResponse result: {}", result));
}

void JV_AdController::accessCoarseLocationResponse(int result) {
  Log(fmt::format("accessCoarseLocationResponse result: {}", result));
}

void JV_AdController::onInterstitialLoaded(bool) {
  Log("Appodeal. Interstitial loaded");
}

void JV_AdController::onInterstitialFailedToLoad() {
  LogWarning("Appodeal. Interstitial failed");
}

void JV_AdController::onInterstitialShowFailed() {
  LogWarning("Appodeal. Interstitial show failed");
  // Ends the wait in `WaitUntilOver`, which then reports a failure.
  showFailed_ = true;
}

void JV_AdController::onInterstitialShown() {
  Log("Appodeal. Interstitial opened");
  // No received count is queued here, because `ShowInterstitial` counts it when it asks the
  // network to show.
  DispatchCount(&JV_AdController::OnJVAdShown, Interstitial);
}

void JV_AdController::onInterstitialClosed() {
  Log("Appodeal. Interstitial closed");
  // `ShowInterstitial` cleared this before it asked for the ad, so a true value belongs to the
  // attempt that is waiting.
  interstitialClosed_ = true;
}

void JV_AdController::onInterstitialClicked() {
  Log("Appodeal. Interstitial clicked");
  DispatchCount(&JV_AdController::OnJVAdClicked, Interstitial);
}

void JV_AdController::onInterstitialExpired() {
  LogWarning("Appodeal. Interstitial expired");
}

void JV_AdController::onBannerLoaded(int height, bool precache) {
  onBannerLoadedAction.Raise(height, precache);
  // `exchange` stores the new height and yields the previous one. With 50 expected, a load of 50
  // followed by one of 90 logs `50:50:90` the second time; the first load logs 0 as its previous
  // height.
  Log(CompositeFormat("banner loaded height:{0}:{1}:{2}, precache{3}", bannerExpectedHeightInDp_,
                      lastBannerHeight_.exchange(height), height, precache));
  // Only a banner taller than expected is reported: with 50 expected, 50 returns here and 51 goes
  // on to analytics.
  if (height <= bannerExpectedHeightInDp_) return;
  ADDispatchAction([this, height] {
    JV_AnalyticsManager::instance().BannerHeightInconsistency(DPIManager::dpi(),
                                                              bannerExpectedHeightInDp_, height);
  });
}

void JV_AdController::onBannerFailedToLoad() {
  onBannerFailedAction.Raise();
  LogWarning("banner failed");
}

void JV_AdController::onBannerShown() {
  onBannerShownAction.Raise();
  Log("banner showed");
  ADDispatchAction([this] {
    // The slot may have been hidden, or given to something else, while this was on its way.
    if (!localBanner() || bannerState_.activeState != JV_AdActiveState::activeReal) return;
    localBanner()->Hide();
    localBanner()->SetBannerBackgroundVisible(true);
  });
  // Counted even if the queued check above finds the slot hidden, since the network has reported
  // the ad as shown.
  DispatchSlotShown(bannerState_, Banner);
}

void JV_AdController::onBannerClicked() {
  Log("banner clicked");
  DispatchCount(&JV_AdController::OnJVAdClicked, Banner);
}

void JV_AdController::onBannerExpired() {
  LogWarning("banner expired");
}

void JV_AdController::onMrecLoaded(bool) {
  Log("mrec loaded");
}

void JV_AdController::onMrecFailedToLoad() {
  LogWarning("mrec failed");
}

void JV_AdController::onMrecShown() {
  Log("mrec opened");
  // The placeholder is looked up inside the queued work and not captured, because the scene may
  // have changed by the time it runs.
  ADDispatchAction([] {
    if (localMrec()) localMrec()->Hide();
  });
  DispatchSlotShown(mrecState_, Mrec);
}

void JV_AdController::onMrecClicked() {
  Log("mrec clicked");
  DispatchCount(&JV_AdController::OnJVAdClicked, Mrec);
}

void JV_AdController::onMrecExpired() {
  LogWarning("mrec expired");
}

void JV_AdController::onRewardedVideoLoaded(bool) {
  Log("Appodeal. Video loaded");
}

void JV_AdController::onRewardedVideoFailedToLoad() {
  Log("Appodeal. Video Failed To Load");
}

void JV_AdController::onRewardedVideoShowFailed() {
  LogWarning("Rewarder Video show failed");
  showFailed_ = true;
}

void JV_AdController::onRewardedVideoShown() {
  Log("Appodeal. Video shown");
  DispatchCount(&JV_AdController::OnJVAdShown, RewardedVideo);
}

void JV_AdController::onRewardedVideoFinished(double amount, const std::string& name) {
  Log(fmt::format("Appodeal. Reward: {} {}", amount, name));
  // A reward does not end the wait. `ShowRewardedVideo` reads this flag once the video has closed.
  rewardedVideoFinished_ = true;
}

// The argument is left unused: whether the reward was earned is decided by
// `onRewardedVideoFinished` alone.
void JV_AdController::onRewardedVideoClosed(bool /*finished*/) {
  Log("Appodeal. Video closed");
  rewardedVideoClosed_ = true;
}

void JV_AdController::onRewardedVideoExpired() {
  Log("Appodeal. Video expired");
}

void JV_AdController::onRewardedVideoClicked() {
  Log("Appodeal. Video clicked");
  DispatchCount(&JV_AdController::OnJVAdClicked, RewardedVideo);
}

}  // namespace Jorvane
