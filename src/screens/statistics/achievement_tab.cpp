/*
 * Makes a row for each achievement when the page is shown and destroys them all when it is hidden,
 * so each visit reads the progress afresh.
 */
#include "screens/statistics/achievement_tab.h"

#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {

UserAchievements& AchievementTab::achievements() {
  return UserData::achievements();
}

void AchievementTab::OnShow() {
  // Taken by reference because each row keeps the address of its achievement; the items must stay
  // in place while the rows exist.
  for (const JV_Achievement& achievement : achievements().items) {
    auto& row = Instantiate<AchievementRow>(achievementRowTemplate, *achievementsParent);
    achievementRows.emplace_back(row);
    row.Init(achievement);
  }
}

void AchievementTab::OnHidden() {
  for (const Ref<AchievementRow>& row : achievementRows) {
    // A row may already be gone, for instance with its parent.
    if (row) row->Object().Destroy();
  }
  achievementRows.clear();
}

SceneObject& AchievementTabTemplate(SceneObject& parent) {
  SceneObject& root = kit::Column(parent, "AchievementTab");
  auto& tab = root.Add<AchievementTab>();
  tab.titleKey = "JV_MainMenu_Achievements";
  tab.achievementsParent = kit::ContentList(root, "Achievements", kit::Space::Small);
  return root;
}

}  // namespace Jorvane
