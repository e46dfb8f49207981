#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/scenes/game_scene.h"
#include "core/services/base_service.h"
#include "monetization/ads/ad_metrics.h"
#include "monetization/ads/placements.h"
#include "platform/sdk/appodeal.h"
#include "ui/windows/window_events.h"

namespace Jorvane {

class JV_LocalBanner;
class JV_LocalMREC;

enum class JV_AdActiveState { notActive, activeLocal, activeReal };

// Where the banner's or the MREC's slot stands since its last request.
struct JV_AdState {
  JV_AdActiveState activeState = JV_AdActiveState::notActive;
  std::string placement;
  // The network had an ad for the request, or has shown one since.
  std::atomic<bool> received = false;
  Ref<SceneObject> requester;
};

struct JV_BannerState : JV_AdState {
  // The network's ad type; 0 before the first request.
  int bannerType = 0;
};

struct JV_MrecState : JV_AdState {
  // In pixels from the top of the screen.
  int position = 0;
};

// A full-screen ad was called off: there was none, or it failed to show.
struct AdCancelled : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Owns the ad network: the bottom banner, the MREC, interstitials and rewarded videos. A slot that
// the network does not fill shows a placeholder of our own.
//
// The network calls back on its own thread. There the controller only logs, sets atomic flags and
// queues work for the main thread, where everything else runs.
class JV_AdController final : public BaseService<JV_AdController>,
                              public sdk::IPermissionGrantedListener,
                              public sdk::IInterstitialAdListener,
                              public sdk::IBannerAdListener,
                              public sdk::IMrecAdListener,
                              public sdk::IRewardedVideoAdListener {
 public:
  // These three are raised on the network's thread.
  static inline Event<int /*height*/, bool /*precache*/> onBannerLoadedAction;
  static inline Event<> onBannerShownAction;
  static inline Event<> onBannerFailedAction;

  static inline Event<bool> OnToggleActiveAds;
  // Raised by every `SetDisplayAds`, with its argument.
  static inline Event<bool> OnDisplayAdsChanged;
  // A full-screen ad has been asked to show; and an attempt has ended, whether or not it got so
  // far.
  static inline Event<> OnShowingAd;
  static inline Event<> OnShowingAdFinished;

  JV_AdController();

  // The switch and the network's settings: ad_controller.cpp.

  // False once the player has had the ads removed. Rewarded videos stay.
  static bool DisplayAds();
  // Only debug mode can bring them back.
  static void SetDisplayAds(bool value);
  // Read at the first call, and kept for the run.
  bool smartBanners();
  void SetGdprConsent(bool consent);
  void SetCustomFilter(const std::string& segName, const std::string& segValue);
  void OnApplicationQuit() override;

  // The banner and the MREC: ad_controller_slots.cpp. A request that passes its roll hides the
  // other.

  // The percentages for the player's lifecycle segment.
  JV_AdProbabilities adProbabilities() const;
  bool CheckProbability(int percentage) const;

  void RequestBottomBanner(int bannerType, Ref<SceneObject> requester);
  // Repeats the last request.
  void RequestBottomBanner();
  // Shows that ad type with no roll, count or placeholder, and tells whether the network had one.
  bool RequestBottomBannerTest(int position, const std::string& placement);
  void HideBottomBanner();
  void RequestMrec(int yPosition, MrecPlacement placement, Ref<SceneObject> requester);
  void HideMrec();
  static std::string MrecPlacementToProbabilityName(MrecPlacement placement);

  const JV_BannerState& bannerState() const { return bannerState_; }
  const JV_MrecState& mrecState() const { return mrecState_; }
  // Null while no scene has placed them.
  static JV_LocalBanner* localBanner();
  static JV_LocalMREC* localMrec();

  // Full-screen ads, one at a time: ad_controller_full_screen.cpp.

  // Calls back exactly once: after the ad, or before it returns when there is none. A request that
  // finds another ad on screen shows none of its own, and is answered when that one is over.
  void RequestInterstitial(InterstitialPlacement placement,
                           std::function<void()> onInterstitialClosed = {});
  // Whether the reward was earned. Throws `AdCancelled`.
  Task<bool> RequestRewardedVideo();

  // Counts, each also reported to analytics.

  void OnJVAdRequested(JV_Analytics_Ad_Type adType);
  void OnJVAdReceived(JV_Analytics_Ad_Type adType);
  void OnJVAdShown(JV_Analytics_Ad_Type adType);
  void OnJVAdClicked(JV_Analytics_Ad_Type adType);
  int GetMetricValueSinceXDays(JV_Analytics_Ad_Type adType, AdMetricType metric,
                               int noOfDays) const {
    return metrics_.GetMetricValueSinceXDays(adType, metric, noOfDays);
  }

 private:
  using ProbabilityTable = std::map<std::string, JV_AdProbabilities>;

  static sdk::Appodeal& Network();

  Task<> InitializeRequirements() override;
  void ConfigureNetwork();
  void StartNetwork();
  void SetJorvaneSegmentFilters();
  void OnAppsflyerConversionDataSuccess(const Json& conversionData);
  void SetAppsflyerSegmentFilters();
  void SetSegmentFilterFromAppsflyerConversion(const std::string& key);
  void UpdateAlreadyDisplayedAds(bool displayAds);

  std::optional<ProbabilityTable> GetProbabilitiesDictionary() const;
  void OnFetchActivated();
  void OnSceneChanged(GameScene previous, GameScene next);
  bool SlotMayShowAd(int percentage) const;
  void FillBanner();
  void FillMrec(int percentage);
  void ShowBannerPlaceholder();
  void ShowMrecPlaceholder();

  Task<> RunInterstitial(std::string placement, std::function<void()> onClosed);
  Task<> ShowInterstitial(std::string placement);
  Task<bool> ShowRewardedVideo();
  // Whether the ad was closed rather than failed.
  Task<bool> WaitUntilOver(const std::atomic<bool>& closed);
  // Waits for an attempt, however it ends, while it keeps others out.
  Task<> HoldScreen(AnyTask attempt);

  // The network's thread: ad_controller_callbacks.cpp.

  void ADDispatchAction(std::function<void()> action);
  void DispatchCount(void (JV_AdController::*count)(JV_Analytics_Ad_Type),
                     JV_Analytics_Ad_Type adType);
  void DispatchSlotShown(JV_AdState& slot, JV_Analytics_Ad_Type adType);

  void writeExternalStorageResponse(int result) override;
  void accessCoarseLocationResponse(int result) override;

  void onInterstitialLoaded(bool isPrecache) override;
  void onInterstitialFailedToLoad() override;
  void onInterstitialShowFailed() override;
  void onInterstitialShown() override;
  void onInterstitialClosed() override;
  void onInterstitialClicked() override;
  void onInterstitialExpired() override;

  void onBannerLoaded(int height, bool precache) override;
  void onBannerFailedToLoad() override;
  void onBannerShown() override;
  void onBannerClicked() override;
  void onBannerExpired() override;

  void onMrecLoaded(bool precache) override;
  void onMrecFailedToLoad() override;
  void onMrecShown() override;
  void onMrecClicked() override;
  void onMrecExpired() override;

  void onRewardedVideoLoaded(bool precache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoExpired() override;
  void onRewardedVideoClicked() override;

  std::optional<bool> smartBanners_;
  int bannerExpectedHeightInDp_ = 0;
  std::atomic<int> lastBannerHeight_ = 0;
  AdMetricsRecord metrics_;
  // The attribution that waits to be forwarded, each value as its JSON text.
  std::optional<std::map<std::string, std::string>> conversionDataDictionary_;

  // None when the table could not be read.
  std::optional<ProbabilityTable> adProbabilitiesDictionary_;
  JV_BannerState bannerState_;
  JV_MrecState mrecState_;
  bool firstTimeInMainMenu_ = true;

  bool fullScreenPending_ = false;
  std::atomic<bool> showFailed_ = false;
  std::atomic<bool> interstitialClosed_ = false;
  std::atomic<bool> rewardedVideoClosed_ = false;
  std::atomic<bool> rewardedVideoFinished_ = false;
};

}  // namespace Jorvane
