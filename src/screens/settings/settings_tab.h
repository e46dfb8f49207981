#pragma once

#include <string>
#include <vector>

#include "screens/settings/setting_display_name.h"
#include "screens/settings/setting_language.h"
#include "screens/settings/setting_navigation_list.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

// The player's own settings as a page of a tabbed sheet: the language and the leaderboard name,
// both stored when the sheet closes, and rows that step through the themes of a bundle.
class SettingsTab : public OverlayTab {
 public:
  void OnShow() override;
  // Refuses while the leaderboard name is taken and the player wants to try another.
  Task<bool> CanHide() override;

  SettingSkinsNavigationList& CreateSkinSetting(std::string skinName,
                                                std::vector<std::string> variantList,
                                                std::string currentItem);

  Ref<SettingLanguage> settingLanguage;
  Ref<SettingDisplayName> settingDisplayName;
  Template skinSettingTemplate = SkinSettingTemplate;
  Ref<SceneObject> skinSettingsParent;
  std::vector<Ref<IGeneralSetting>> dynamicSettings;
};

// The game's options as a page: a copy of the dialog canvas's options sheet, as its template
// holds it.
class GameSettingsTab : public OverlayTab {
 public:
  void OnSheetStart() override;
  void OnShow() override;
  void OnHidden() override;

  Template gameSettingsTemplate;
  Ref<SceneObject> gameSettingsGO;
};

SceneObject& SettingsTabTemplate(SceneObject& parent);
SceneObject& GameSettingsTabTemplate(SceneObject& parent);

}  // namespace Jorvane
