#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/local/ads/callback_thread.h"
#include "platform/local/backend.h"
#include "platform/sdk/appodeal.h"

namespace Jorvane::local {

class SampleAd;

// Shows sample ads, as "ads.json" says; the overlay's members go over the shipped ones. Each show
// is a round trip, which the network gives up on after a few seconds, so that it always answers.
class LocalAdNetwork final : public sdk::Appodeal, public Tracked {
 public:
  explicit LocalAdNetwork(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  std::string getNativeSDKVersion() const override { return "embedded"; }
  std::string getPluginVersion() const override { return "embedded"; }
  std::string getEngineVersion() const override { return "built in"; }

  // A sample has no log, sound or use for a location.
  void setLogLevel(LogLevel) override {}
  void muteVideosIfCallsMuted(bool) override {}
  void disableLocationPermissionCheck() override {}
  void setSmartBanners(bool enabled) override { smartBanners_ = enabled; }
  void setExtraData(const std::string& key, const std::string& value) override;
  void setUserId(const std::string& id) override;

  void initialize(const std::string& appKey, int adTypes, bool consent) override;
  void updateConsent(bool consent) override;
  void setCustomFilter(const std::string& name, const std::string& value) override;

  void setInterstitialCallbacks(sdk::IInterstitialAdListener& listener) override;
  void setBannerCallbacks(sdk::IBannerAdListener& listener) override;
  void setMrecCallbacks(sdk::IMrecAdListener& listener) override;
  void setRewardedVideoCallbacks(sdk::IRewardedVideoAdListener& listener) override;

  bool canShow(int adType, const std::string& placement) const override;
  void show(int adType, const std::string& placement) override;
  void hide(int adType) override;
  void showMrecView(int y, int x, const std::string& placement) override;
  void hideMrecView() override { mrec_.Clear(); }

 private:
  struct Config {
    // Whether each kind fills.
    bool banner = false;
    bool mrec = false;
    bool interstitial = false;
    bool rewarded = false;
    double videoSeconds = 5;
    // Calls the listeners from a thread of the network's own, as a real one does. A run then no
    // longer replays exactly.
    bool callbacksFromThread = false;
    JV_RECORD(Config, (banner), (mrec), (interstitial), (rewarded), (videoSeconds),
              (callbacksFromThread));
  };

  // The banner's or the MREC's place.
  struct Slot {
    Task<> loading;
    Ref<SampleAd> view;

    void Clear();
  };

  Config ReadConfig() const;
  // Whether an ad has arrived.
  Task<bool> Load(int adType, std::string placement);

  Task<> ShowBanner(std::string placement);
  Task<> ShowMrec(int y, std::string placement);
  Task<> ShowInterstitial(std::string placement);
  Task<> ShowRewardedVideo(std::string placement);

  template <typename Listener, typename... Parameters, typename... Args>
  void Tell(Listener* listener, void (Listener::*callback)(Parameters...), const Args&... args) {
    if (listener) Deliver([=] { (listener->*callback)(args...); });
  }
  void Deliver(std::function<void()> call);

  std::shared_ptr<Backend> backend_;
  int adTypes_ = 0;
  bool smartBanners_ = false;
  Slot banner_;
  Slot mrec_;

  sdk::IInterstitialAdListener* interstitialListener_ = nullptr;
  sdk::IBannerAdListener* bannerListener_ = nullptr;
  sdk::IMrecAdListener* mrecListener_ = nullptr;
  sdk::IRewardedVideoAdListener* videoListener_ = nullptr;
  std::optional<CallbackThread> thread_;
};

}  // namespace Jorvane::local
