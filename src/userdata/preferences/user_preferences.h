#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "core/versions/semantic_version.h"
#include "platform/engine/event.h"
#include "userdata/item_with_history.h"
#include "userdata/preferences/prompt_schedules.h"

namespace Jorvane {

JV_ENUM(NetworkReachability, (NotReachable), (ReachableViaCarrierDataNetwork),
        (ReachableViaLocalAreaNetwork));

// Who the player is, which versions they have run, and what they answered when asked.
//
// A member that older files lack is optional. From `UserData::Load` on, all of those have values.
class UserPreferences final : public SaveableUserProperty<UserPreferences> {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserPreferences";
  static constexpr const char* ConditionalSDKVersion = "1.6.0";

  static inline Event<> OnNotificationsSettingsChanged;

  UserPreferences();

  // Whether this install is recent enough for the conditional remote-config overrides.
  bool IsConditionalOverrideApplied() const;

  // False once the player has rated, and in the first launch after an update, which starts the
  // count of days again.
  bool ShouldAskToRate(const std::vector<int>& intervals);
  bool ShouldTriggerRateOurAppPopup(const std::vector<int>& intervals);
  void UserFeedbackOnBadReview(const std::vector<std::string>& reasons);

  // Takes the exact name of a `NotificationPreference`.
  void ChangeNotificationPreference(std::string_view name);
  void ToggleNotificationsOptIn(bool optIn);
  void RemoveAdsPurchased();
  // Adds the present state of the network to the history.
  void CheckNetworkStatus();

  void OnLoad() override;
  void Sync(bool) override {}
  bool IsSynced() const override { return true; }

  std::optional<std::string> PWKID;  // the player's id with every outside service

  // "Last" is the previous launch. Only older builds wrote the versions that are plain numbers.
  int LastAppVersion = 0;
  std::optional<SemanticVersion> LastAppVersionSemantic;
  int LastSDKVersion = 0;
  std::optional<SemanticVersion> LastSDKVersionSemantic;
  int SDKInstallVersion = 0;
  std::optional<SemanticVersion> SDKInstallVersionSemantic = SemanticVersion();
  int SDKVersion = 0;
  std::optional<SemanticVersion> SDKVersionSemantic;
  int AppVersion = 0;
  std::optional<SemanticVersion> AppVersionSemantic;
  std::string AppInstallVersion;
  std::optional<SemanticVersion> AppInstallVersionSemantic;

  std::optional<NetworkReachability> lastNetworkReachability;  // none before the first check
  std::string displayNameV2 = "You";
  std::string playfabPlayerId;
  std::optional<ItemWithHistory<NetworkReachability>> networkReachabilityHistory;
  PushNotificationSettings notificationSettings;
  bool removeAds = false;
  RateOurAppSettings rateOurAppSettings;

  JV_RECORD(UserPreferences, (PWKID), (LastAppVersion), (LastAppVersionSemantic), (LastSDKVersion),
            (LastSDKVersionSemantic), (SDKInstallVersion), (SDKInstallVersionSemantic),
            (SDKVersion), (SDKVersionSemantic), (AppVersion), (AppVersionSemantic),
            (AppInstallVersion), (AppInstallVersionSemantic), (lastNetworkReachability),
            (displayNameV2), (playfabPlayerId), (networkReachabilityHistory),
            (notificationSettings), (removeAds), (rateOurAppSettings), (objectFile));

 private:
  void AnnounceNotificationSettings() const;
};

}  // namespace Jorvane
