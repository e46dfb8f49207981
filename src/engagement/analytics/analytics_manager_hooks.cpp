/*
 * Translates what happens in the game, the player's choices, the ads and the shop into events and
 * user properties. Events go through `TriggerEvent` and are counted; properties are just sent, and
 * replace the values set at the first run. Where a hook may complete a condition for a critical
 * event or a persona, it calls the matching check last, since that check reads what has been
 * counted or stored by then. The onboarding check needs no call here, as it follows each event
 * sent.
 */
#include <stdexcept>

#include "core/common/texts.h"
#include "engagement/analytics/analytics_manager.h"
#include "platform/formats/strings.h"
#include "userdata/preferences/user_preferences.h"

namespace Jorvane {
namespace {

using enum JV_Analytics_Event;
using Property = JV_Analytics_Property;
using Common::BoolToStr;

// An empty value equals none of the three and so falls through to "Nil".
std::string ReachabilityText(std::optional<NetworkReachability> reachability) {
  if (reachability == NetworkReachability::NotReachable) return "offline";
  if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork) return "network";
  if (reachability == NetworkReachability::ReachableViaLocalAreaNetwork) return "wifi";
  return "Nil";
}

// Shared by the four ad hooks, so that they report the type under the same key.
JV_Parameters AdParameters(JV_Analytics_Ad_Type adType) {
  return {{"AdType", EnumName(adType)}};
}

}  // namespace

void JV_AnalyticsManager::OnGameStarted(GameStartedType, int gameButtonIndex, bool isResume) {
  // A resumed game does not count as a started one, and carries no mode.
  if (isResume) return TriggerEvent(Game_Resumed);
  TriggerEvent(Game_Started, {{"mode", gameButtonIndex}});
}

void JV_AnalyticsManager::OnRoundCompleted() {
  TriggerEvent(Round_Ended);
}

void JV_AnalyticsManager::OnGameCompleted() {
  TriggerEvent(Game_Ended);
  // The finished game may have changed which mode is preferred, so all three periods are sent
  // again.
  SendPreferredModes();
}

void JV_AnalyticsManager::OnCheatUsed(const std::string& cheatName) {
  TriggerEvent(Power_Used, {{"PowerName", cheatName}});
  // The first use of a power is one of the facts for the critical events, and is counted by the
  // line above.
  CheckCriticalEvents();
}

void JV_AnalyticsManager::OnGameplayOnboardingStarted() {
  TriggerEvent(Onboarding_Game_Started);
}

// With `Onboarding_Game_Started`, one of the steps that the onboarding journey waits for.
void JV_AnalyticsManager::OnGameplayOnboardingEnded() {
  TriggerEvent(Onboarding_Game_Ended);
}

// The event marks the screen as seen whatever the answer was, so a refusal does not hold up
// onboarding; the answer itself goes into the property.
void JV_AnalyticsManager::OnNotificationsConsentScreenResult(bool consented) {
  TriggerEvent(Onboarding_Notifications_Screen);
  SendProperty(Property::Onboarding_Notif_Enabled, BoolToStr(consented));
}

// The property is made from the argument, but the check at the end reads the consent from the user
// preferences. The new settings must be stored there before this call, or the check still sees the
// old consent.
void JV_AnalyticsManager::OnNotificationsSettingsChanged(
    const PushNotificationSettings& notificationSettings) {
  // No answer yet is treated as a refusal, and both are sent as "null".
  const bool optedIn = notificationSettings.pushNotificationsConsent.value_or(false);
  SendProperty(Property::Notification_Preference,
               optedIn ? EnumName(notificationSettings.notificationPreference) : "null");
  CheckCriticalEvents();
}

void JV_AnalyticsManager::OnAppOpenedThroughNotification() {
  TriggerEvent(Opened_Through_Notification);
}

// Sets a property only; the onboarding journey does not wait for this answer.
void JV_AnalyticsManager::OnIDFAConsentResult(bool consented) {
  SendProperty(Property::Onboarding_IDFA_Authorized, BoolToStr(consented));
}

void JV_AnalyticsManager::OnRateOurAppSubmited() {
  SendProperty(Property::Onboarding_review_submit, "true");
}

void JV_AnalyticsManager::OnMusicChanged(std::string_view variant) {
  // Case does not matter: "off" and "Off" both give "false", and every other variant gives "true".
  SendProperty(Property::Music_Enabled, BoolToStr(!EqualsIgnoreCase(variant, "off")));
}

void JV_AnalyticsManager::OnBackgroundThemeChanged(std::string_view variant,
                                                   std::string_view defaultVariant) {
  // Custom means different from the default, ignoring case, so going back to the default theme
  // sends "false" again.
  SendProperty(Property::Custom_Bkg_Enabled, BoolToStr(!EqualsIgnoreCase(variant, defaultVariant)));
}

void JV_AnalyticsManager::OnCustomPiecesThemeChanged(std::string_view variant,
                                                     std::string_view defaultVariant) {
  SendProperty(Property::Custom_Pieces_Enabled,
               BoolToStr(!EqualsIgnoreCase(variant, defaultVariant)));
}

void JV_AnalyticsManager::OnNetworkStatusCheck(
    std::optional<NetworkReachability> lastNetworkReachability,
    NetworkReachability internetReachability) {
  // With no earlier status and a local network now, this sends "Nil" and "wifi".
  TriggerEvent(Network_status, {{"Previous", ReachabilityText(lastNetworkReachability)},
                                {"Current", ReachabilityText(internetReachability)}});
}

void JV_AnalyticsManager::RemoteConfigFetchCompleted(double duration,
                                                     const std::string& fetchStatus) {
  TriggerEvent(RC_Fetch_Completed, {{"duration", duration}, {"fetch_status", fetchStatus}});
}

void JV_AnalyticsManager::OnAdRequested(JV_Analytics_Ad_Type adType) {
  TriggerEvent(Ad_Requested, AdParameters(adType));
}

void JV_AnalyticsManager::OnAdReceived(JV_Analytics_Ad_Type adType) {
  TriggerEvent(Ad_Received, AdParameters(adType));
}

void JV_AnalyticsManager::OnAdShown(JV_Analytics_Ad_Type adType) {
  TriggerEvent(Ad_Impression, AdParameters(adType));
}

void JV_AnalyticsManager::OnAdClicked(JV_Analytics_Ad_Type adType) {
  TriggerEvent(Ad_Click, AdParameters(adType));
}

void JV_AnalyticsManager::BannerHeightInconsistency(float dpi, float bannerExpectedHeight,
                                                    int height) {
  TriggerEvent(Banner_Height_Inconsistency,
               {{"dpi", dpi}, {"Expected", bannerExpectedHeight}, {"Actual", height}});
}

void JV_AnalyticsManager::OnRewardedVideoWatched() {
  TriggerEvent(Package_Purchase_Rewarded);
  // After the event, so that the personas are judged with this reward already counted.
  CheckPersonas();
}

// The value says whether ads remain, not whether something was bought: "false" once they are
// removed, in line with `!removeAds` at the first run.
void JV_AnalyticsManager::OnRemoveAdsPurchased(bool adsEnabled) {
  SendProperty(Property::Ads_Enabled, BoolToStr(adsEnabled));
}

// Describes the first item only, with a quantity of 1 and the unit price as it stands, without
// conversion.
void JV_AnalyticsManager::OnPurchaseCompleted(const CompletedPurchase& purchase) {
  JV_Parameters parameters{{"af_currency", purchase.currency}};
  // A purchase without items is logged, but the event still goes out with the currency alone;
  // reading `front()` of an empty list would be undefined.
  if (purchase.items.empty()) {
    LogError("Sending Af_purchase event");
    LogException(std::out_of_range("The purchase holds no item"));
  } else {
    const CompletedPurchase::Item& item = purchase.items.front();
    parameters.emplace_back("af_revenue", item.unitPrice);
    parameters.emplace_back("af_quantity", 1);
    parameters.emplace_back("af_content_type", item.itemId);
  }
  TriggerEvent(Af_Purchase, parameters);
  // The personas are checked with the purchase already counted.
  CheckPersonas();
}

void JV_AnalyticsManager::OnAppCrossPromoClicked(const std::string& appName) {
  TriggerEvent(Apps_Reviewed, {{"app", appName}});
}

}  // namespace Jorvane
