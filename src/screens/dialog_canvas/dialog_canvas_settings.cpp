/*
 * Opens the sheets for rules, statistics, game settings and general settings, and reports each to
 * analytics. The statistics are gathered anew at each request, from the settings and the game's
 * own list. The two settings sheets come from one template: the game's is given its options at
 * once, while the general one starts without any and has its rows added afterwards.
 */
#include <algorithm>
#include <memory>

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "engagement/analytics/analytics_manager.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/rules/rules_sheet.h"
#include "screens/settings/bottom_sheet_game_options.h"
#include "screens/statistics/bottom_sheet_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// Statistic names, gathered by `StatisticsToShow` and then moved into the sheet.
struct ShownStatistics {
  std::vector<std::string> shown;
  std::vector<std::string> debug;  // only in debug mode
};

// The settings' list and the game's statistics marked for the screen; in debug mode, the rest.
ShownStatistics StatisticsToShow() {
  const JV_GameSettings& settings = JV_GameSettings::Get();
  ShownStatistics statistics;
  for (const UserGameStatisticType type : settings.statsToShow) {
    statistics.shown.emplace_back(EnumName(type));
  }
  // Null when the game has no statistics of its own; both loops over them are then skipped.
  const auto* gameSpecific =
      settings.gameSpecificStatistics ? &settings.gameSpecificStatistics->GetStatistics() : nullptr;
  if (gameSpecific) {
    for (const StatisticProperties& properties : *gameSpecific) {
      if (properties.showOnStatsScreen) statistics.shown.push_back(properties.statType);
    }
  }
  // Outside debug mode the second list stays empty, and the sheet is still given it.
  if (!Debug::IsDebugActive()) return statistics;

  for (const UserGameStatisticType type : EnumValues<UserGameStatisticType>()) {
    // Names already in `shown` are left out. If the enum has A, B and C and the settings list C
    // and A, `shown` gets C, A in the settings' order and `debug` gets B.
    if (std::ranges::find(settings.statsToShow, type) == settings.statsToShow.end()) {
      statistics.debug.emplace_back(EnumName(type));
    }
  }
  if (gameSpecific) {
    for (const StatisticProperties& properties : *gameSpecific) {
      if (!properties.showOnStatsScreen) statistics.debug.push_back(properties.statType);
    }
  }
  return statistics;
}

// Both settings sheets report changes through this. It passes on only the option's name, not its
// new value.
void OnGameOptionModified(const std::string& optionName) {
  JorvaneAdapter::instance().OnGameOptionModified(optionName);
}

}  // namespace

void DialogCanvas::ServeSettings() {
  Serve(RaiseRulesRequest, [this] {
    Instantiate<JV_RulesSheet>(rulesBottomSheetTemplate, *bottomSheetsParent).Prompt();
    JV_AnalyticsManager::instance().OnRulesScreenShown();
  });
  Serve(RaiseStatisticsRequest, [this] {
    ShownStatistics statistics = StatisticsToShow();
    Instantiate<JV_BottomSheetStatistics>(statsBottomSheetTemplate, *bottomSheetsParent)
        .Prompt(LocalizationKeyGroup("JV_MainMenu_Statistics"), std::move(statistics.shown),
                std::move(statistics.debug));
    JV_AnalyticsManager::instance().OnStatisticsScreenShown();
  });
  // No screen lists the achievements by themselves yet.
  Serve(RaiseAchievementsRequest,
        [] { JV_AnalyticsManager::instance().OnAchievementsScreenShown(); });
  Serve(RaiseGameSettingsRequest, [this] {
    Instantiate<JV_BottomSheetGameOptions>(gameSettingsPromptTemplate, *gameSettingsParent)
        .Prompt(LocalizationKeyGroup("JV_MainMenu_GameSettings"),
                JorvaneAdapter::gameOptions().items, OnGameOptionModified);
    JV_AnalyticsManager::instance().OnGameSettingsScreenShown();
  });
  Serve(RaiseSettingsRequest, [this] {
    auto& sheet =
        Instantiate<JV_BottomSheetGameOptions>(gameSettingsPromptTemplate, *gameSettingsParent)
            .Prompt(LocalizationKeyGroup("JV_MainMenu_GeneralSettings"), std::nullopt,
                    OnGameOptionModified);
    // Rows are added in the order of these calls: the localization list, then the notification
    // toggle, then the notification preference if there is one.
    sheet.CreateOptionList(UserData::userLocalization());
    AddNotificationRows(sheet);
    JV_AnalyticsManager::instance().OnSettingsScreenShown();
  });
}

void DialogCanvas::AddNotificationRows(JV_BottomSheetGameOptions& sheet) {
  const auto& consent = UserData::preferences().notificationSettings.pushNotificationsConsent;
  // Consent has three states, and a player who hasn't answered yet counts as opted out: unset and
  // false both give false.
  const bool optedIn = consent.value_or(false);
  // No stored option is used for this row, so one is made here. The sheet takes ownership of it,
  // as it has to outlive this method.
  auto& option =
      sheet.Adopt(std::make_unique<GameOptionGeneric<bool>>(optedIn, optedIn, "notifEnabled"));
  sheet.CreateOptionToggle(
      option, {}, [](bool optIn) { JorvaneAdapter::instance().ToggleNotificationsOptIn(optIn); });
  // The preference list is optional. If the lookup gives null or throws, its row is missing but
  // the toggle above is already in place.
  try {
    if (auto* preference = JorvaneAdapter::GetOption<JV_GameOptionScriptableList>(
            EnumName(JV_Option::notificationPreference))) {
      sheet.CreateOptionList(*preference);
    }
  } catch (const std::exception&) {
    // The sheet stays as it is.
  }
}

}  // namespace Jorvane
