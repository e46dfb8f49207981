#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/localization/localization_key_group.h"
#include "core/services/component_reference.h"
#include "screens/statistics/statistic_row.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// How a statistic's value reads on the statistics screens: its digits and its suffix. A statistic
// that was never recorded reads "0" where it counts or keeps a maximum, and blank otherwise.
std::string ShownStatisticValue(const std::string& statType);

// The player's statistics, a row each; in debug mode followed by grey rows for all the others.
class JV_BottomSheetStatistics : public ComponentReference<JV_ModalWindowBottomSheet> {
 public:
  // The types are the names of statistics, of the framework or of the game.
  void Prompt(const LocalizationKeyGroup& titleKeyGroup, std::vector<std::string> shown,
              std::vector<std::string> debug);

  Template statisticRowTemplate = StatisticRowTemplate;
  std::vector<std::string> statsToShow;
  std::vector<std::string> debugStats;
  std::vector<Ref<StatisticRow>> statRows;
  Ref<SceneObject> statisticsParent;

 private:
  void OnDestroy() override;
  void CreateRows();
};

SceneObject& StatisticsSheetTemplate(SceneObject& parent);

}  // namespace Jorvane
