/*
 * Holds the player's answers and version facts, and adds the saving that the prompt schedules
 * leave to their owner. `OnLoad` fills in what an older file lacks, which the network check relies
 * on. Settings are saved before they are announced, whereas the network check announces first,
 * while the previous state is still at hand.
 */
#include "userdata/preferences/user_preferences.h"

#include "core/log/debug.h"
#include "core/versions/versioning_controller.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "userdata/counting.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

constexpr int kNetworkHistoryDays = 30;

}  // namespace

UserPreferences::UserPreferences()
    : AppInstallVersion(sdk::Get<sdk::Device>().Facts().appVersion),
      AppInstallVersionSemantic(JV_VersioningController::AppVersion()) {}

void UserPreferences::OnLoad() {
  // Created only when absent, so a loaded history is kept.
  if (!networkReachabilityHistory) {
    networkReachabilityHistory.emplace(kNetworkHistoryDays, EnumValues<NetworkReachability>());
  }
  // Derives the semantic form from the plain text that the file does have.
  if (!AppInstallVersionSemantic) AppInstallVersionSemantic.emplace(AppInstallVersion);
}

bool UserPreferences::IsConditionalOverrideApplied() const {
  // An install of exactly `ConditionalSDKVersion` counts too. The optional must hold a value here.
  return *SDKInstallVersionSemantic >= ConditionalSDKVersion;
}

bool UserPreferences::ShouldAskToRate(const std::vector<int>& intervals) {
  if (rateOurAppSettings.requestMade) return false;
  // A difference in either version marks the first launch after an update. Two empty optionals
  // compare equal, so they do not count as an update.
  if (LastAppVersionSemantic == AppVersionSemantic &&
      LastSDKVersionSemantic == SDKVersionSemantic) {
    return true;
  }
  rateOurAppSettings.lastRequestTimestamp = Today();
  // Takes the current entry again without advancing: an update restarts the wait but does not
  // lengthen it by a step.
  rateOurAppSettings.SetInterval(intervals);
  Save();
  return false;
}

bool UserPreferences::ShouldTriggerRateOurAppPopup(const std::vector<int>& intervals) {
  return rateOurAppSettings.ShouldTrigger(intervals);
}

void UserPreferences::UserFeedbackOnBadReview(const std::vector<std::string>& reasons) {
  rateOurAppSettings.UserFeedbackOnBadReview(reasons);
  Save();
}

void UserPreferences::ChangeNotificationPreference(std::string_view name) {
  const auto preference = ParseEnum<NotificationPreference>(name);
  // An unknown name leaves the old preference, with no save and no event.
  if (!preference) {
    Debug::LogWarning(fmt::format(
        "Trying to parse NotificationPreference: {}, value doesnt exist in enum", name));
    return;
  }
  notificationSettings.notificationPreference = *preference;
  Save();
  AnnounceNotificationSettings();
}

void UserPreferences::ToggleNotificationsOptIn(bool optIn) {
  // The old value is an optional, so a first answer of false differs from "not asked" and is
  // saved. The announcement follows even when nothing changed.
  if (std::exchange(notificationSettings.pushNotificationsConsent, optIn) != optIn) Save();
  AnnounceNotificationSettings();
}

void UserPreferences::AnnounceNotificationSettings() const {
  UserDataEvents::OnNotificationsSettingsChanged.Raise(notificationSettings);
  OnNotificationsSettingsChanged.Raise();
}

void UserPreferences::RemoveAdsPurchased() {
  removeAds = true;
  Save();
  UserDataEvents::OnRemoveAdsPurchased.Raise(/*adsEnabled=*/false);
}

void UserPreferences::CheckNetworkStatus() {
  // Only two states are told apart here, so a carrier connection is also recorded as the local
  // network.
  const NetworkReachability current = sdk::Get<sdk::Device>().IsNetworkReachable()
                                          ? NetworkReachability::ReachableViaLocalAreaNetwork
                                          : NetworkReachability::NotReachable;
  // Must precede the assignment below, or listeners would get the same state twice. On the first
  // check the previous state is empty.
  UserDataEvents::OnNetworkStatusCheck.Raise(lastNetworkReachability, current);
  networkReachabilityHistory->UpdateValue(current, 1);
  lastNetworkReachability = current;
  Save();
}

}  // namespace Jorvane
