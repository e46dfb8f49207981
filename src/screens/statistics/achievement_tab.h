#pragma once

#include <vector>

#include "screens/statistics/achievement_row.h"
#include "ui/windows/tabbed_sheet.h"
#include "userdata/achievements/user_achievements.h"

namespace Jorvane {

// The achievements as a page of a tabbed sheet: a row for each, as the player's data holds them.
class AchievementTab : public OverlayTab {
 public:
  void OnShow() override;
  void OnHidden() override;

  static UserAchievements& achievements();

  Template achievementRowTemplate = AchievementRowTemplate;
  std::vector<Ref<AchievementRow>> achievementRows;
  Ref<SceneObject> achievementsParent;
};

SceneObject& AchievementTabTemplate(SceneObject& parent);

}  // namespace Jorvane
