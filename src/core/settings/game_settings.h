#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/ab_address.h"
#include "core/settings/menu_settings.h"
#include "core/settings/notification_settings.h"
#include "core/settings/remote_config_settings.h"
#include "core/settings/screen_orientation.h"
#include "core/settings/statistic_types.h"

namespace Jorvane {

// What makes the framework this game's app.
struct JV_GameSettings {
  // "JV_Settings/GameSettings".
  static const JV_GameSettings& Get();

  // The names of the framework's remote-config keys, for tools that edit the overrides.
  static std::vector<RC_GameEnum> GetEnumValues();

  // The product name of the build.
  std::string gameName() const;
  std::string Appodeal_AppId() const;

  // The all-time leaderboard ("GamesWon"), then one for each period ("GamesWon_Weekly").
  std::vector<std::string> GetAllLeaderboards() const;
  std::vector<StatisticResetPeriods> ReturnSelectedResetLeaderboardPeriods() const;

  std::string gameTypeKey;  // the text key of the game's kind: "card game"
  JV_NotificationSettingsScriptable notificationSettings;
  std::optional<SdkRemoteConfigOverridesScriptable> sdkRemoteConfigOverrides;
  // Only for installs made with framework 1.6.0 or later.
  std::optional<SdkRemoteConfigOverridesScriptable> sdkRemoteConfigConditionals;
  std::string backgroundBundleName;
  std::string customPiecesBundleName;

  UserGameStatisticType leaderboardStatistic{};
  StatisticResetPeriods leaderboardResetPeriods{};  // a set of flags
  std::vector<UserGameStatisticType> statsToShow;
  std::optional<GameSpecificStatisticsScriptable> gameSpecificStatistics;
  // The name of a template that replaces the statistics sheet's; empty for none.
  std::string statisticsBottomSheetTemplateOverride;

  std::string Appodeal_AppId_Android;
  std::string appsflyerDevKey;
  std::string appsFlyerId;
  std::string appsflyerOneLinkTemplateID;
  std::string bugsnagApiKey;
  std::string pwkShareLinkFallback;  // shared when no invite link could be made
  std::string playfabTitle_id;
  std::string amplitudeApiKey;

  ScreenOrientationSimple OrientationOnPhones{};
  ScreenOrientationSimple OrientationOnTablets{};

  ABAddress consentImg;
  std::vector<JV_CardItem> gameRules;
  std::vector<JV_CardItem> moreAboutGems;

  ABAddress backgroundAddress;
  ABAddress logoAddress;
  ABAddress logoIconAddress;
  ButtonAppearance statisticsAppearance;
  ButtonAppearance moreGamesAppearance;
  ButtonAppearance inviteFriendsAppearance;
  ButtonAppearance customizeAppearance;
  // A mode's index here is its game-mode index everywhere, stored files included.
  std::vector<MainMenuGameButton> gameButtons;
  std::vector<JV_MenuButtonEntry> mainMenuButtonsOrder;

  JV_RECORD(JV_GameSettings, (gameTypeKey), (notificationSettings), (sdkRemoteConfigOverrides),
            (sdkRemoteConfigConditionals), (backgroundBundleName), (customPiecesBundleName),
            (leaderboardStatistic), (leaderboardResetPeriods), (statsToShow),
            (gameSpecificStatistics), (statisticsBottomSheetTemplateOverride),
            (Appodeal_AppId_Android), (appsflyerDevKey), (appsFlyerId),
            (appsflyerOneLinkTemplateID), (bugsnagApiKey), (pwkShareLinkFallback),
            (playfabTitle_id), (amplitudeApiKey), (OrientationOnPhones), (OrientationOnTablets),
            (consentImg), (gameRules), (moreAboutGems), (backgroundAddress), (logoAddress),
            (logoIconAddress), (statisticsAppearance), (moreGamesAppearance),
            (inviteFriendsAppearance), (customizeAppearance), (gameButtons),
            (mainMenuButtonsOrder));
};

}  // namespace Jorvane
