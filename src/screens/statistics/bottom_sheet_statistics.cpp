/*
 * Shows a sheet with one row for each requested statistic, the debug ones after the others. Prompt
 * stores both lists, builds the rows from them and then shows the sheet; the rows stay until the
 * component is destroyed. The text of a value comes from a free function that works without any
 * sheet.
 */
#include "screens/statistics/bottom_sheet_statistics.h"

#include "ui/kit/frames.h"
#include "ui/kit/lists.h"
#include "userdata/user_data.h"

namespace Jorvane {

std::string ShownStatisticValue(const std::string& statType) {
  const UserStatistic* statistic = UserData::userStats().GetUserStatistic(statType);
  // An unknown statistic reads blank, without a suffix.
  if (!statistic) return "";
  std::string digits;
  if (statistic->value) {
    digits = std::to_string(*statistic->value);
  } else if (statistic->aggregate == StatisticAggregate::Max ||
             statistic->aggregate == StatisticAggregate::Sum) {
    digits = "0";
  }
  // With the suffix "s", a sum that has no value reads "0s". Other kinds without a value stay
  // blank, as a suffix alone would say nothing.
  return digits.empty() ? digits : digits + statistic->suffix;
}

// Call this once for each sheet: CreateRows adds to the rows already there, and only OnDestroy
// removes them.
void JV_BottomSheetStatistics::Prompt(const LocalizationKeyGroup& titleKeyGroup,
                                      std::vector<std::string> shown,
                                      std::vector<std::string> debug) {
  statsToShow = std::move(shown);
  debugStats = std::move(debug);
  CreateRows();
  JV_ModalWindowBottomSheet& sheet = *referenceComponent();
  sheet.SetTitle(titleKeyGroup);
  sheet.Show();
}

void JV_BottomSheetStatistics::CreateRows() {
  // The index runs on through both lists, so the shading keeps alternating where they meet: after
  // three shown statistics, the first debug row has index 3 and is shaded.
  int index = 0;
  const auto add = [&](const std::string& statType, bool debugStat) {
    auto& row = Instantiate<StatisticRow>(statisticRowTemplate, *statisticsParent);
    statRows.emplace_back(row);
    row.Init(statType, ShownStatisticValue(statType), debugStat);
    row.Shade(index++);
  };
  for (const std::string& statType : statsToShow) add(statType, false);
  for (const std::string& statType : debugStats) add(statType, true);
}

void JV_BottomSheetStatistics::OnDestroy() {
  for (const Ref<StatisticRow>& row : statRows) {
    // The scene may have destroyed a row before this component.
    if (row) row->Object().Destroy();
  }
  statRows.clear();
}

SceneObject& StatisticsSheetTemplate(SceneObject& parent) {
  auto sheet = kit::BottomSheet(parent, "StatisticsSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  auto& statistics = sheet.root.Add<JV_BottomSheetStatistics>();
  SceneObject& list = kit::ContentList(sheet.body, "Statistics", 0);
  statistics.statisticsParent = kit::Card(list, "Rows", 0, Padding::All(kit::Space::Small));
  return sheet.root;
}

}  // namespace Jorvane
