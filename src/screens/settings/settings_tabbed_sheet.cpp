/*
 * Joins five page templates into one tabbed sheet; the list sets the order of the pages, while
 * their behaviour stays with the tab components that the templates add.
 */
#include "screens/settings/settings_tabbed_sheet.h"

#include "screens/leaderboard/leaderboard_tab.h"
#include "screens/settings/settings_tab.h"
#include "screens/statistics/achievement_tab.h"
#include "screens/statistics/statistics_tab.h"
#include "ui/kit/tabs.h"

namespace Jorvane {

SceneObject& SettingsTabbedSheetTemplate(SceneObject& parent) {
  return kit::TabbedSheet(parent, "SettingsTabs",
                          {SettingsTabTemplate, GameSettingsTabTemplate, StatisticsTabTemplate,
                           AchievementTabTemplate, LeaderboardTabTemplate});
}

}  // namespace Jorvane
