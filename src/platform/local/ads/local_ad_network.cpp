/*
 * Answers requests for ads with samples, each shown by a coroutine that loads, tells the listener
 * and puts up the ad. Load settles whether an ad arrives, first by canShow and then by a round
 * trip to the backend. The banner and the MREC sit in slots that can be cleared from outside,
 * while a full-screen ad stays until the player closes it. The listeners are reached through Tell
 * and Deliver, either directly or on the callback thread. No ad type is enabled before initialize,
 * so a show that comes earlier fails.
 */
#include "platform/local/ads/local_ad_network.h"

#include <nlohmann/json.hpp>

#include "platform/engine/engine_log.h"
#include "platform/engine/waits.h"
#include "platform/local/ads/sample_ads.h"

namespace Jorvane::local {
namespace {

constexpr char kService[] = "ads";
constexpr double kLoadTimeoutSeconds = 5;

using Banner = sdk::IBannerAdListener;
using Mrec = sdk::IMrecAdListener;
using Interstitial = sdk::IInterstitialAdListener;
using Video = sdk::IRewardedVideoAdListener;

// Call this before the player can press the close button, as an earlier close is not remembered.
// The handler holds its own copy of the source, because the local one is gone by then.
Task<> Closed(SampleAd& ad) {
  const TaskSource<> closed;
  ad.onClose.Subscribe([closed] { closed.SetResult(); });
  return closed.GetTask();
}

}  // namespace

void LocalAdNetwork::setExtraData(const std::string& key, const std::string& value) {
  backend_->Post(kService, "setExtraData", {{"key", key}, {"value", value}});
}

void LocalAdNetwork::setUserId(const std::string& id) {
  backend_->Post(kService, "setUserId", {{"id", id}});
}

void LocalAdNetwork::initialize(const std::string& /*appKey*/, int adTypes, bool consent) {
  adTypes_ = adTypes;
  backend_->Post(kService, "initialize", {{"adTypes", adTypes}, {"consent", consent}});
  // The setting is looked at here and nowhere else, so a change to it in the file waits for the
  // next initialize.
  if (ReadConfig().callbacksFromThread) thread_.emplace();
}

void LocalAdNetwork::updateConsent(bool consent) {
  backend_->Post(kService, "updateConsent", {{"consent", consent}});
}

void LocalAdNetwork::setCustomFilter(const std::string& name, const std::string& value) {
  backend_->Post(kService, "setCustomFilter", {{"name", name}, {"value", value}});
}

void LocalAdNetwork::setInterstitialCallbacks(Interstitial& listener) {
  // Just the address is kept, so the listener must outlive the network's use of it, including
  // calls that still wait on the callback thread.
  interstitialListener_ = &listener;
}

void LocalAdNetwork::setBannerCallbacks(Banner& listener) {
  bannerListener_ = &listener;
}

void LocalAdNetwork::setMrecCallbacks(Mrec& listener) {
  mrecListener_ = &listener;
}

void LocalAdNetwork::setRewardedVideoCallbacks(Video& listener) {
  videoListener_ = &listener;
}

bool LocalAdNetwork::canShow(int adType, const std::string& /*placement*/) const {
  if ((adTypes_ & adType) == 0 || !backend_->IsOnline()) return false;
  const Config config = ReadConfig();
  // These compare for equality, so a combination of several types can never be shown, although the
  // mask test above would let it through.
  return (adType == kBannerBottom && config.banner) || (adType == kMrec && config.mrec) ||
         (adType == kInterstitial && config.interstitial) ||
         (adType == kRewardedVideo && config.rewarded);
}

void LocalAdNetwork::show(int adType, const std::string& placement) {
  if (adType == kInterstitial) ShowInterstitial(placement);
  if (adType == kRewardedVideo) ShowRewardedVideo(placement);
  if (adType == kBannerBottom) {
    banner_.Clear();
    // The task is kept so that Clear can cancel a banner that is still loading. Those of the
    // full-screen ads are not kept, and hide does nothing for them.
    banner_.loading = ShowBanner(placement);
  }
}

void LocalAdNetwork::hide(int adType) {
  if (adType == kBannerBottom) banner_.Clear();
}

void LocalAdNetwork::showMrecView(int y, int /*x*/, const std::string& placement) {
  mrec_.Clear();
  mrec_.loading = ShowMrec(y, placement);
}

void LocalAdNetwork::Slot::Clear() {
  // The load is cancelled before the view goes, so that a show still waiting does not put up its
  // ad after the slot was cleared.
  loading.Cancel();
  if (view) view->Object().DestroyNow();
}

// A file that does not read fills nothing.
LocalAdNetwork::Config LocalAdNetwork::ReadConfig() const {
  try {
    // Unknown members are rejected, so a misspelt name in the file is logged instead of being
    // passed over.
    return FromJson<Config>(backend_->ReadMergedJson("ads.json"), UnknownMembers::Reject);
  } catch (const std::exception& error) {
    EngineLog::Write(LogType::Error, std::string("ads.json: ") + error.what());
    return {};
  }
}

// The placement is taken by value here and in the Show methods, since a coroutine can outlive the
// string its caller passed.
Task<bool> LocalAdNetwork::Load(int adType, std::string placement) {
  if (!canShow(adType, placement)) {
    // Waits a frame so that the failure reaches the listener after show has returned, not from
    // within it.
    co_await NextFrame();
    co_return false;
  }
  const Task<> trip =
      backend_->RoundTrip(kService, "show", {{"adType", adType}, {"placement", placement}});
  // A trip that runs out of time is cancelled, and Result is then asked in either case: whatever
  // it throws means that no ad has arrived.
  if (!co_await EndsWithin(trip, kLoadTimeoutSeconds)) trip.Cancel();
  try {
    trip.Result();
  } catch (const std::exception&) {
    co_return false;
  }
  co_return true;
}

Task<> LocalAdNetwork::ShowBanner(std::string placement) {
  if (!co_await Load(kBannerBottom, placement)) {
    co_return Tell(bannerListener_, &Banner::onBannerFailedToLoad);
  }
  Tell(bannerListener_, &Banner::onBannerLoaded, SampleAd::BannerHeight(), false);
  banner_.view = SampleAd::Banner(smartBanners_, placement);
  banner_.view->onClicked.Subscribe(*this,
                                    [this] { Tell(bannerListener_, &Banner::onBannerClicked); });
  Tell(bannerListener_, &Banner::onBannerShown);
}

Task<> LocalAdNetwork::ShowMrec(int y, std::string placement) {
  if (!co_await Load(kMrec, placement)) co_return Tell(mrecListener_, &Mrec::onMrecFailedToLoad);
  Tell(mrecListener_, &Mrec::onMrecLoaded, false);
  mrec_.view = SampleAd::Mrec(y, placement);
  mrec_.view->onClicked.Subscribe(*this, [this] { Tell(mrecListener_, &Mrec::onMrecClicked); });
  Tell(mrecListener_, &Mrec::onMrecShown);
}

Task<> LocalAdNetwork::ShowInterstitial(std::string placement) {
  // Made before the load, so that the cover already keeps touches from the app while the ad is on
  // its way. Both outcomes below end by destroying it.
  const Ref<SampleAd> ad = SampleAd::FullScreen();
  if (co_await Load(kInterstitial, placement)) {
    Tell(interstitialListener_, &Interstitial::onInterstitialLoaded, false);
    ad->onClicked.Subscribe(
        *this, [this] { Tell(interstitialListener_, &Interstitial::onInterstitialClicked); });
    ad->PlayInterstitial(placement);
    Tell(interstitialListener_, &Interstitial::onInterstitialShown);
    co_await Closed(*ad);
    Tell(interstitialListener_, &Interstitial::onInterstitialClosed);
  } else {
    Tell(interstitialListener_, &Interstitial::onInterstitialShowFailed);
  }
  ad->Object().DestroyNow();
}

Task<> LocalAdNetwork::ShowRewardedVideo(std::string placement) {
  const Ref<SampleAd> ad = SampleAd::FullScreen();
  bool finished = false;
  if (co_await Load(kRewardedVideo, placement)) {
    Tell(videoListener_, &Video::onRewardedVideoLoaded, false);
    ad->onClicked.Subscribe(*this,
                            [this] { Tell(videoListener_, &Video::onRewardedVideoClicked); });
    // The flag lives in the coroutine's frame and is captured by reference, so the ad must be gone
    // before the coroutine ends. It tells the last callback whether the video ran out: with 5
    // seconds of video, a close after 3 reports false.
    ad->onFinished.Subscribe(*this, [this, &finished] {
      finished = true;
      Tell(videoListener_, &Video::onRewardedVideoFinished, 1.0, std::string("sample"));
    });
    ad->PlayVideo(ReadConfig().videoSeconds);
    Tell(videoListener_, &Video::onRewardedVideoShown);
    co_await Closed(*ad);
    Tell(videoListener_, &Video::onRewardedVideoClosed, finished);
  } else {
    Tell(videoListener_, &Video::onRewardedVideoShowFailed);
  }
  ad->Object().DestroyNow();
}

void LocalAdNetwork::Deliver(std::function<void()> call) {
  // Without a thread the listener runs inside Tell, before the show goes on. With one the call is
  // queued and the show does not wait for it, which works because Tell copies the arguments into
  // the call.
  thread_ ? thread_->Post(std::move(call)) : call();
}

}  // namespace Jorvane::local
