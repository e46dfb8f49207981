#pragma once

#include <string>

#include "platform/engine/geometry.h"

// The ad network. Its listeners may be called on any thread, and must outlive it.
namespace Jorvane::sdk {

class IPermissionGrantedListener {
 public:
  virtual void writeExternalStorageResponse(int result) = 0;
  virtual void accessCoarseLocationResponse(int result) = 0;

 protected:
  ~IPermissionGrantedListener() = default;
};

// Every show ends in either "closed" or "show failed".
class IInterstitialAdListener {
 public:
  virtual void onInterstitialLoaded(bool isPrecache) = 0;
  virtual void onInterstitialFailedToLoad() = 0;
  virtual void onInterstitialShowFailed() = 0;
  virtual void onInterstitialShown() = 0;
  virtual void onInterstitialClosed() = 0;
  virtual void onInterstitialClicked() = 0;
  virtual void onInterstitialExpired() = 0;

 protected:
  ~IInterstitialAdListener() = default;
};

class IBannerAdListener {
 public:
  // `height` is in dp.
  virtual void onBannerLoaded(int height, bool precache) = 0;
  virtual void onBannerFailedToLoad() = 0;
  virtual void onBannerShown() = 0;
  virtual void onBannerClicked() = 0;
  virtual void onBannerExpired() = 0;

 protected:
  ~IBannerAdListener() = default;
};

class IMrecAdListener {
 public:
  virtual void onMrecLoaded(bool precache) = 0;
  virtual void onMrecFailedToLoad() = 0;
  virtual void onMrecShown() = 0;
  virtual void onMrecClicked() = 0;
  virtual void onMrecExpired() = 0;

 protected:
  ~IMrecAdListener() = default;
};

// Like an interstitial, with "finished" before "closed" when the reward was earned.
class IRewardedVideoAdListener {
 public:
  virtual void onRewardedVideoLoaded(bool precache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoExpired() = 0;
  virtual void onRewardedVideoClicked() = 0;

 protected:
  ~IRewardedVideoAdListener() = default;
};

class Appodeal {
 public:
  // The ad types, which add up to a mask.
  static constexpr int kInterstitial = 3, kBannerBottom = 8, kRewardedVideo = 128, kMrec = 512;
  // In place of an x position.
  static constexpr int kHorizontalCenter = -2;
  // In dp.
  static constexpr Vec2 kMrecSize{300, 250};

  enum class LogLevel { None, Debug };

  virtual ~Appodeal() = default;

  virtual std::string getNativeSDKVersion() const = 0;
  virtual std::string getPluginVersion() const = 0;
  virtual std::string getEngineVersion() const = 0;

  // Before `initialize`.
  virtual void setLogLevel(LogLevel level) = 0;
  virtual void setSmartBanners(bool enabled) = 0;
  virtual void muteVideosIfCallsMuted(bool mute) = 0;
  virtual void setExtraData(const std::string& key, const std::string& value) = 0;
  virtual void setUserId(const std::string& id) = 0;
  virtual void disableLocationPermissionCheck() = 0;

  // Only the types in the mask are ever shown.
  virtual void initialize(const std::string& appKey, int adTypes, bool consent) = 0;
  virtual void updateConsent(bool consent) = 0;
  virtual void setCustomFilter(const std::string& name, const std::string& value) = 0;

  virtual void setInterstitialCallbacks(IInterstitialAdListener& listener) = 0;
  virtual void setBannerCallbacks(IBannerAdListener& listener) = 0;
  virtual void setMrecCallbacks(IMrecAdListener& listener) = 0;
  virtual void setRewardedVideoCallbacks(IRewardedVideoAdListener& listener) = 0;

  // The placement may be empty.
  virtual bool canShow(int adType, const std::string& placement) const = 0;
  virtual void show(int adType, const std::string& placement) = 0;
  virtual void hide(int adType) = 0;
  // In pixels from the top left of the screen.
  virtual void showMrecView(int y, int x, const std::string& placement) = 0;
  virtual void hideMrecView() = 0;
};

}  // namespace Jorvane::sdk
