#pragma once

#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/formats/date_time.h"
#include "userdata/statistics/segments.h"

namespace Jorvane {

class CustomizationCategory;
struct JV_Achievement;
struct PushNotificationSettings;
class VirtualCurrency;
enum class NetworkReachability;

// The days of use as they stood before this run's app open was recorded.
struct AppOpen {
  int firstDayAppOpenedTimestamp;  // 0 at the very first open
  int lastDayAppOpenedTimestamp;
  int todayTimestamp;
  std::optional<DateTime> lastDayAppOpened;
};

// What the user data tells the floors above it.
struct UserDataEvents {
  // For the adapter.
  static inline Event<const VirtualCurrency&, int /*difference*/> OnVCAmountChanged;
  static inline Event<const JV_Achievement&> OnAchievementCompleted;

  // For the localization service: apply this language, remote strings included.
  static inline Event<const std::string& /*isoCode*/> OnLanguageSelected;

  // For analytics.
  static inline Event<const AppOpen&> OnAppOpened;
  static inline Event<PWK_Lifecycle> OnPWKLifecycleChanged;
  static inline Event<PWK_Engagement> OnPWKEngagementChanged;
  static inline Event<JV_Analytics_Persona> OnPersonnaConversion;
  static inline Event<JV_Analytics_Persona /*maxPersona*/> OnPersonnaChanged;
  static inline Event<const CustomizationCategory*> OnMusicChanged;
  static inline Event<const CustomizationCategory*> OnBackgroundThemeChanged;
  static inline Event<const CustomizationCategory*> OnCustomPiecesThemeChanged;
  static inline Event<const PushNotificationSettings&> OnNotificationsSettingsChanged;
  static inline Event<std::optional<NetworkReachability> /*previous*/, NetworkReachability>
      OnNetworkStatusCheck;
  static inline Event<bool /*adsEnabled*/> OnRemoveAdsPurchased;
  static inline Event<> OnRateOurAppSubmited;
};

}  // namespace Jorvane
