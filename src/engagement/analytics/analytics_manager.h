#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scenes/game_scene.h"
#include "core/services/base_service.h"
#include "core/settings/game_started_type.h"
#include "engagement/analytics/event_catalogue.h"
#include "engagement/analytics/parameter.h"
#include "userdata/user_data_events.h"

namespace Jorvane {

// What was bought with real money.
struct CompletedPurchase {
  struct Item {
    std::string itemId;
    std::int64_t unitPrice = 0;
  };

  std::string currency;
  std::vector<Item> items;
};

// The one way to report to analytics. A hook is named after what happened, and decides which events
// and user properties that makes.
//
// Every event is counted in the preferences store before it is sent. The counters are what keeps a
// once-only event to once per install, and what the conversions are decided from. Until the service
// has started, events are dropped uncounted, while properties are sent.
class JV_AnalyticsManager : public BaseService<JV_AnalyticsManager> {
 public:
  // Raised for each SDK of the mask, before that SDK is called.
  static inline Event<JV_ExternalSdks, JV_Analytics_Event, const JV_Parameters&> OnEventSentAction;
  static inline Event<JV_ExternalSdks, JV_Analytics_Property, const std::string& /*value*/>
      OnPropertySentAction;
  // A property for the ad network, which the ad service passes on.
  static inline Event<const std::string& /*name*/, const std::string& /*value*/> OnCustomFilter;

  static inline bool AppOnBackground = false;
  // Until the first start of the service on this install has sent the first-run properties.
  static bool isFirstTimeAnalyticsInitialized();
  static void SetFirstTimeAnalyticsInitialized(bool value);

  // The service, and the routing: analytics_manager.cpp.

  void TriggerEvent(JV_Analytics_Event event, const JV_Parameters& parameters = {});
  // Reaches no SDK and counts nothing: whatever the app reports goes through `TriggerEvent`.
  void SendCustomEvent(JV_Analytics_Event /*evt*/, const JV_Parameters& /*parameters*/) {}
  // 0 until the service has started.
  int TriggerCount(JV_Analytics_Event event) const;
  void SendProperty(JV_Analytics_Property property, JV_ExternalSdks sdks, const std::string& value);
  // To try out an SDK: sends it each of its events once, and counts nothing.
  void SendAllEventsToProvider(JV_ExternalSdks sdk);

  void SetGdprConsent(bool consent);
  // These two work in every state, and from any thread.
  void LogCrashlyticsException(const std::exception& exception, ExceptionSource source);
  void LogCrashlytics(const std::string& message);

  void OnApplicationFocus(bool hasFocus) override;

  // The game, the player's choices and the ads: analytics_manager_hooks.cpp.

  void OnGameStarted(GameStartedType gameType, int gameButtonIndex, bool isResume);
  void OnRoundCompleted();
  void OnGameCompleted();
  void OnCheatUsed(const std::string& cheatName);
  void OnGameplayOnboardingStarted();
  void OnGameplayOnboardingEnded();
  void OnWinningRatioChanged(int /*updatedWinRatio*/) {}

  void OnNotificationsConsentScreenResult(bool consented);
  void OnNotificationsSettingsChanged(const PushNotificationSettings& notificationSettings);
  void OnAppOpenedThroughNotification();
  void OnIDFAConsentResult(bool consented);
  void OnRateOurAppSubmited();
  void OnMusicChanged(std::string_view variant);
  void OnBackgroundThemeChanged(std::string_view variant, std::string_view defaultVariant);
  void OnCustomPiecesThemeChanged(std::string_view variant, std::string_view defaultVariant);
  void OnNetworkStatusCheck(std::optional<NetworkReachability> lastNetworkReachability,
                            NetworkReachability internetReachability);
  void RemoteConfigFetchCompleted(double duration, const std::string& fetchStatus);

  void OnAdRequested(JV_Analytics_Ad_Type adType);
  void OnAdReceived(JV_Analytics_Ad_Type adType);
  void OnAdShown(JV_Analytics_Ad_Type adType);
  void OnAdClicked(JV_Analytics_Ad_Type adType);
  void BannerHeightInconsistency(float dpi, float bannerExpectedHeight, int height);
  void OnRewardedVideoWatched();
  void OnRemoveAdsPurchased(bool adsEnabled);
  void OnPurchaseCompleted(const CompletedPurchase& purchase);
  void OnAppCrossPromoClicked(const std::string& appName);

  // The screens: analytics_manager_screens.cpp.

  void OnCrossPromoScreenShowed();
  void OnRateAppScreenShown();
  void OnStoreScreenShown(std::string_view storeName);
  void OnCustomizationScreenShown();
  void OnLeaderboardsScreenShown(std::string_view leaderboardName);
  void OnGameSettingsScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::game_opts); }
  void OnSettingsScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::settings); }
  void OnAchievementsScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::achiev_list); }
  void OnStatisticsScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::stats); }
  void OnRulesScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::rules); }
  void OnMoreAboutGemsScreenShown() { SendScreenViewEvent(JV_Analytics_Screen::more_about_gems); }
  void OnSurveyShown() { SendScreenViewEvent(JV_Analytics_Screen::survey); }
  void OnContactUsEmailClicked() { SendScreenViewEvent(JV_Analytics_Screen::help); }
  void OnRoundEndedMrecSheetShown() { SendScreenViewEvent(JV_Analytics_Screen::round_end); }
  void OnGameEndedMrecSheetShown() { SendScreenViewEvent(JV_Analytics_Screen::game_end); }

  // Nothing for `Null`.
  void SendScreenViewEvent(JV_Analytics_Screen screen);
  static JV_Analytics_Screen ConvertGameSceneToAnalyticsScreeName(GameScene scene);

  // Retention, segments and the conversions: analytics_manager_conversions.cpp.

  void OnAppOpened(const AppOpen& open);
  void OnPWKLifecycleChanged(PWK_Lifecycle playerLifecycle);
  void OnPWKEngagementChanged(PWK_Engagement playerEngagement);
  void OnPersonnaConversion(JV_Analytics_Persona persona);
  void OnPersonnaChanged(JV_Analytics_Persona maxPersona);
  void CheckPersonas();
  bool OnBoardingCompleted() const;

  // Empty until the service starts.
  EventTable events;

 private:
  Task<> InitializeRequirements() override;
  void SendFirstRunProperties();
  void LoadEngagementConfig();
  void RefreshABTestGroup();

  void SendEvent(const JV_Analytics_Event_Class& record, const JV_Parameters& parameters);
  void SendEventToProvider(JV_ExternalSdks sdk, JV_Analytics_Event event,
                           const JV_Parameters& parameters);
  // To Firebase only.
  void SendProperty(JV_Analytics_Property property, const std::string& value);
  void SendPreferredModes();
  void SendLastOpenDate(std::optional<DateTime> lastOpen);
  bool WasSent(JV_Analytics_Event event) const { return TriggerCount(event) > 0; }

  void OnSceneShown(GameScene previousScene, GameScene newScene);

  void HandleRetention(int firstDay, int lastDay, int today);
  void CheckCriticalEvents();
  void CheckOnboarding();
  void OnOnboardingCompleted();

  bool activationSeen_ = false;
};

}  // namespace Jorvane
