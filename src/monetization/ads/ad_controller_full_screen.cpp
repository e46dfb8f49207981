/*
 * Runs interstitials and rewarded videos as coroutines, one at a time. An attempt clears its
 * flags, counts the request, asks whether an ad is available, shows it, and then waits for the
 * flags that the network's callbacks set. A pending flag keeps others out meanwhile: a second
 * interstitial waits and shows nothing, while a second rewarded video is refused.
 */
#include "monetization/ads/ad_controller.h"
#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"

namespace Jorvane {
namespace {

using sdk::Appodeal;

// Relies on the placements being numbered in the order of the table: 0 reads `I1`, 4 reads `I5`,
// and 5 or more gives 0 percent.
int PercentageOf(InterstitialPlacement placement, const JV_AdProbabilities& table) {
  const std::array percentages{table.I1, table.I2, table.I3, table.I4, table.I5};
  const auto index = static_cast<std::size_t>(placement);
  return index < percentages.size() ? percentages[index] : 0;
}

}  // namespace

void JV_AdController::RequestInterstitial(InterstitialPlacement placement,
                                          std::function<void()> onInterstitialClosed) {
  if (!onInterstitialClosed) onInterstitialClosed = [] {};
  if (!DisplayAds() || !CheckProbability(PercentageOf(placement, adProbabilities()))) {
    return onInterstitialClosed();
  }
  RunInterstitial(EnumName(placement), std::move(onInterstitialClosed));
}

// Nobody awaits this, so what the attempt throws goes to the engine's log and not to the caller.
Task<> JV_AdController::RunInterstitial(std::string placement, std::function<void()> onClosed) {
  if (fullScreenPending_) {
    co_await WaitUntil([this] { return !fullScreenPending_; });
  } else {
    co_await HoldScreen(ShowInterstitial(placement));
  }
  onClosed();
}

// The text is taken by value, because the coroutine can outlast the caller's string.
Task<> JV_AdController::ShowInterstitial(std::string placement) {
  // Cleared before the ad is shown, or the closing of the last one would end this wait at once.
  showFailed_ = interstitialClosed_ = false;
  OnJVAdRequested(JV_Analytics_Ad_Type::Interstitial);
  const bool available = Network().canShow(Appodeal::kInterstitial, placement);
  Log(CompositeFormat("INTERSTITIAL canShow: {0}:{1}", available, placement));
  if (!available) co_return;

  Network().show(Appodeal::kInterstitial, placement);
  Log("INTERSTITIAL Show Called: " + placement);
  OnJVAdReceived(JV_Analytics_Ad_Type::Interstitial);
  OnShowingAd.Raise();
  if (!co_await WaitUntilOver(interstitialClosed_)) {
    LogException(AdCancelled("Interstitial: Canceled due to failed to show"));
  }
}

Task<bool> JV_AdController::RequestRewardedVideo() {
  Log("Trying To Show Rewarded Video");
  if (fullScreenPending_) throw AdCancelled("RequestRewardedVideo: cannot be shown");
  const Task<bool> attempt = ShowRewardedVideo();
  // This only waits for the end. The outcome, a value or the `AdCancelled` that was thrown, is
  // taken from the task afterwards.
  co_await HoldScreen(attempt);
  co_return attempt.Result();
}

Task<bool> JV_AdController::ShowRewardedVideo() {
  showFailed_ = rewardedVideoFinished_ = rewardedVideoClosed_ = false;
  OnJVAdRequested(JV_Analytics_Ad_Type::RewardedVideo);
  const bool available = Network().canShow(Appodeal::kRewardedVideo, "");
  Log(CompositeFormat("REWARDED_VIDEO canShow: {0}", available));
  if (!available) throw AdCancelled("RequestRewardedVideo: cannot be shown");

  Network().show(Appodeal::kRewardedVideo, "");
  Log("Rewarded Video Show Called");
  OnJVAdReceived(JV_Analytics_Ad_Type::RewardedVideo);
  OnShowingAd.Raise();
  if (!co_await WaitUntilOver(rewardedVideoClosed_)) {
    throw AdCancelled("RequestRewardedVideo: failed to show");
  }
  co_return rewardedVideoFinished_;
}

Task<bool> JV_AdController::WaitUntilOver(const std::atomic<bool>& closed) {
  co_await WaitUntil([&] { return closed || showFailed_; });
  // Failure wins if both flags are set, so an ad that failed and then closed counts as failed.
  co_return !showFailed_;
}

Task<> JV_AdController::HoldScreen(AnyTask attempt) {
  fullScreenPending_ = true;
  co_await WhenAny({attempt});
  // Cleared before the event is raised, so a listener that asks for another ad is not turned away.
  // What listeners throw is logged, so the caller of the finished attempt still gets its answer.
  fullScreenPending_ = false;
  OnShowingAdFinished.RaiseCatching([this](const std::exception& error) { LogException(error); });
}

}  // namespace Jorvane
