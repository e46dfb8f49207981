/*
 * Starts the ad network and tells it what it may use to pick ads: consent, the user's id, the
 * install's origin and the player's segments. Start-up reads the settings, configures the network,
 * initialises it, and only then listens for later changes. The install's origin can arrive before
 * or after that, so it waits in an optional until it can be forwarded. Whether ads are shown rests
 * on a stored preference, and a change to it also takes down real ads already on screen. Ad counts
 * go both to a local history and to analytics.
 */
#include "monetization/ads/ad_controller.h"

#include <nlohmann/json.hpp>

#include "core/log/debug.h"
#include "core/scenes/scene_controller.h"
#include "core/screen/display.h"
#include "core/settings/game_settings.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/analytics/providers/appsflyer_controller.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/remote_config/remote_config_controller.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

using sdk::Appodeal;

// What the network may know of the install's origin.
constexpr std::array kAppsflyerConversionKeysToTrack{"af_status",
                                                     "media_source",
                                                     "af_siteid",
                                                     "af_keywords",
                                                     "agency",
                                                     "is_first_launch",
                                                     "campaign_id",
                                                     "adset_id",
                                                     "ad_id",
                                                     "orig_cost",
                                                     "retargeting_conversion_type",
                                                     "af_message"};

}  // namespace

// The install's origin is told once, and may be known before this service starts.
JV_AdController::JV_AdController() {
  JV_AppsflyerController::OnConversionDataSuccessAction.Subscribe(
      *this, &JV_AdController::OnAppsflyerConversionDataSuccess);
}

Appodeal& JV_AdController::Network() {
  return sdk::Get<Appodeal>();
}

Task<> JV_AdController::InitializeRequirements() {
  // Set before the network starts, because `onBannerLoaded` compares heights with it on the
  // network's thread.
  bannerExpectedHeightInDp_ = Common::GetBannerExpectedHeightInDp(smartBanners());
  // Run once by hand, because the subscription below comes too late to hear of a fetch that has
  // already been activated.
  OnFetchActivated();
  metrics_.LoadHistory();
  ConfigureNetwork();
  StartNetwork();
  // Holds a value only if the install's origin came before start-up. Otherwise the handler
  // forwards it on arrival, once the service is ready.
  if (conversionDataDictionary_) SetAppsflyerSegmentFilters();
  SetJorvaneSegmentFilters();

  SceneController::OnSceneChanged.Subscribe(*this, &JV_AdController::OnSceneChanged);
  JV_RemoteConfigController::OnFetchActivated.Subscribe(*this, &JV_AdController::OnFetchActivated);
  OnDisplayAdsChanged.Subscribe(*this, &JV_AdController::UpdateAlreadyDisplayedAds);
  co_return;
}

void JV_AdController::OnApplicationQuit() {
  if (!IsReady()) return;
  OnDisplayAdsChanged.Unsubscribe(*this);
  SceneController::OnSceneChanged.Unsubscribe(*this);
  JV_RemoteConfigController::OnFetchActivated.Unsubscribe(*this);
  JV_AppsflyerController::OnConversionDataSuccessAction.Unsubscribe(*this);
}

void JV_AdController::ConfigureNetwork() {
  Appodeal& network = Network();
  Log(fmt::format("{} | {} | {}", network.getNativeSDKVersion(), network.getPluginVersion(),
                  network.getEngineVersion()));
  if (Debug::isDebugBuild) network.setLogLevel(Appodeal::LogLevel::Debug);
  network.setSmartBanners(smartBanners());
  network.muteVideosIfCallsMuted(true);
  network.setExtraData("appsflyer_id", JV_AppsflyerController::appsflyerUniqueDeviceId());
  network.setUserId(UserData::preferences().PWKID.value_or(""));
  network.disableLocationPermissionCheck();
}

void JV_AdController::StartNetwork() {
  // The ad types that appear without the player asking for them. With ads removed the mask comes
  // to `kRewardedVideo | 0`, so only rewarded videos are initialised and only their callbacks are
  // set below.
  constexpr int kUnasked = Appodeal::kInterstitial | Appodeal::kBannerBottom | Appodeal::kMrec;
  Appodeal& network = Network();
  network.initialize(JV_GameSettings::Get().Appodeal_AppId(),
                     Appodeal::kRewardedVideo | (DisplayAds() ? kUnasked : 0),
                     JV_ConsentController::instance().HaveConsent());
  if (DisplayAds()) {
    network.setBannerCallbacks(*this);
    network.setInterstitialCallbacks(*this);
    network.setMrecCallbacks(*this);
  }
  network.setRewardedVideoCallbacks(*this);
}

bool JV_AdController::smartBanners() {
  // The answer is kept so that the expected banner height and the network's own setting agree,
  // even if the remote configuration changes between the two reads.
  if (!smartBanners_) {
    smartBanners_ =
        RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_ADS_ENABLE_SMART_BANNERS, false);
  }
  return *smartBanners_;
}

void JV_AdController::SetGdprConsent(bool consent) {
  Network().updateConsent(consent);
}

void JV_AdController::SetCustomFilter(const std::string& segName, const std::string& segValue) {
  LogWarning(
      fmt::format("PWK Property Sent to Appodeal: {} with parameter: [{}]", segName, segValue));
  Network().setCustomFilter(segName, segValue);
}

// Later changes come through the analytics manager.
void JV_AdController::SetJorvaneSegmentFilters() {
  using enum JV_Analytics_Property;
  const UserStatistics& player = UserData::userStats();
  // Both the filter's name and its value come from enum names, so renaming an enumerator changes
  // what the network receives.
  SetCustomFilter(EnumName(PWK_Lifecycle_Segment), EnumName(player.playerLifecycle()));
  SetCustomFilter(EnumName(PWK_Engagement_Segment), EnumName(player.playerEngagement()));
  SetCustomFilter(EnumName(PWK_Main_Persona), EnumName(player.maxPersona()));
}

void JV_AdController::OnAppsflyerConversionDataSuccess(const Json& conversionData) {
  // `emplace` discards whatever was still waiting, so of two early deliveries only the later one
  // is forwarded.
  auto& texts = conversionDataDictionary_.emplace();
  for (const auto& member : conversionData.items()) texts[member.key()] = JsonText(member.value());
  // Before the service is ready the texts stay where they are, and `InitializeRequirements`
  // forwards them.
  if (IsReady()) SetAppsflyerSegmentFilters();
}

// Sends the listed keys and then empties the store, so one delivery is forwarded once and a stored
// value means that it is still waiting.
void JV_AdController::SetAppsflyerSegmentFilters() {
  for (const char* key : kAppsflyerConversionKeysToTrack) {
    SetSegmentFilterFromAppsflyerConversion(key);
  }
  conversionDataDictionary_.reset();
}

// Call it only while the dictionary holds a value, since `value()` throws on an empty optional. A
// key the delivery lacks is logged and skipped, and the remaining keys still go out.
void JV_AdController::SetSegmentFilterFromAppsflyerConversion(const std::string& key) {
  const auto& texts = conversionDataDictionary_.value();
  if (const auto text = texts.find(key); text != texts.end()) {
    Log(fmt::format("Setting Appodeal Segment Filter {}, value: {}", key, text->second));
    Network().setCustomFilter(key, text->second);
  } else {
    LogWarning(fmt::format("Segment Filter {} not found in conversionDataDictionary", key));
  }
}

bool JV_AdController::DisplayAds() {
  return !UserData::preferences().removeAds;
}

// Outside debug mode, passing true stores nothing, yet the event still goes out with true. A
// listener that needs the real state must therefore ask `DisplayAds`.
void JV_AdController::SetDisplayAds(bool value) {
  UserPreferences& preferences = UserData::preferences();
  if (!value) {
    preferences.RemoveAdsPurchased();
  } else if (Debug::IsDebugActive()) {
    preferences.removeAds = false;
    preferences.Save();
  }
  // Raised after the preferences are dealt with, because listeners such as
  // `UpdateAlreadyDisplayedAds` read them again.
  OnDisplayAdsChanged.Raise(value);
}

// The slots keep their states.
void JV_AdController::UpdateAlreadyDisplayedAds(bool /*displayAds*/) {
  // The stored preference decides and not the argument, which can be true while the ads remain
  // removed.
  if (DisplayAds()) return;
  // Only a slot with a real ad is changed. One that already shows a placeholder, or nothing, is
  // left as it is.
  if (bannerState_.activeState == JV_AdActiveState::activeReal) {
    Network().hide(Appodeal::kBannerBottom);
    ShowBannerPlaceholder();
  }
  if (mrecState_.activeState == JV_AdActiveState::activeReal) {
    Network().hideMrecView();
    ShowMrecPlaceholder();
  }
}

// Like the three counters after it, this belongs on the main thread. Full-screen attempts call it
// directly, while the network's callbacks reach their counters through `DispatchCount`.
void JV_AdController::OnJVAdRequested(JV_Analytics_Ad_Type adType) {
  metrics_.UpdateMetricsHistory(adType, AdMetricType::requested);
  JV_AnalyticsManager::instance().OnAdRequested(adType);
}

void JV_AdController::OnJVAdReceived(JV_Analytics_Ad_Type adType) {
  metrics_.UpdateMetricsHistory(adType, AdMetricType::received);
  JV_AnalyticsManager::instance().OnAdReceived(adType);
}

void JV_AdController::OnJVAdShown(JV_Analytics_Ad_Type adType) {
  metrics_.UpdateMetricsHistory(adType, AdMetricType::impression);
  JV_AnalyticsManager::instance().OnAdShown(adType);
}

void JV_AdController::OnJVAdClicked(JV_Analytics_Ad_Type adType) {
  metrics_.UpdateMetricsHistory(adType, AdMetricType::clicked);
  JV_AnalyticsManager::instance().OnAdClicked(adType);
}

}  // namespace Jorvane
