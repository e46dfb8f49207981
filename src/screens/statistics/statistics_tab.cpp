/*
 * Shows the player's statistics, one row each. Which of them appear is settled when the sheet
 * starts, while the rows are made on each show and destroyed on each hide, so a page shown again
 * reads the current values.
 */
#include "screens/statistics/statistics_tab.h"

#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {

void StatisticsTab::OnSheetStart() {
  using enum UserGameStatisticType;
  statsToShow = {GamesPlayed, GamesPlayedVsRobot, GamesWon, WinningRatio, GemsWon, GemsSpent};
  UserStatistics& statistics = UserData::userStats();
  // The fallbacks, 0 here and -1 below, both fail the test, so a score or duration that was never
  // recorded adds no row.
  if (statistics.GetStatValue(Score, 0) > 0) statsToShow.push_back(Score);
  if (statistics.GetStatValue(Duration, -1) > 0) statsToShow.push_back(Duration);
}

void StatisticsTab::OnShow() {
  int index = 0;
  for (const UserGameStatisticType type : statsToShow) {
    const UserStatistic* statistic = UserData::userStats().GetUserStatistic(type);
    const std::string digits = statistic->value ? std::to_string(*statistic->value) : "";
    auto& row = Instantiate<StatisticRow>(statisticRowTemplate, *statisticsParent);
    statRows.emplace_back(row);
    row.Init(std::string(EnumName(type)), digits + statistic->suffix, /*debugStat=*/false);
    row.Shade(index++);
  }
}

void StatisticsTab::OnHidden() {
  for (const Ref<StatisticRow>& row : statRows) {
    // A row may already have gone with its scene object, and its Ref then tests false.
    if (row) row->Object().Destroy();
  }
  statRows.clear();
}

SceneObject& StatisticsTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = Column(parent, "StatisticsTab");
  auto& tab = root.Add<StatisticsTab>();
  tab.titleKey = "JV_MainMenu_Statistics";
  SceneObject& list = ContentList(root, "Statistics", 0);
  tab.statisticsParent = Card(list, "Rows", 0, Padding::All(Space::Small));
  return root;
}

}  // namespace Jorvane
