#pragma once

#include <vector>

#include "core/settings/statistic_types.h"
#include "screens/statistics/statistic_row.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

// The statistics as a page of a tabbed sheet: a fixed list, with the score and the time played
// once there are any. A value that was never recorded is blank here, but for its suffix.
class StatisticsTab : public OverlayTab {
 public:
  void OnSheetStart() override;
  void OnShow() override;
  void OnHidden() override;

  Template statisticRowTemplate = StatisticRowTemplate;
  std::vector<UserGameStatisticType> statsToShow;
  std::vector<Ref<StatisticRow>> statRows;
  Ref<SceneObject> statisticsParent;
};

SceneObject& StatisticsTabTemplate(SceneObject& parent);

}  // namespace Jorvane
