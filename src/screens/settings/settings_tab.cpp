/*
 * Runs two pages of a tabbed sheet: the player's own settings and the game's options. The settings
 * page sets its rows up on every show and saves language and name before it lets the sheet close.
 * The options page instead makes a fresh copy of a template on each show and destroys it when
 * hidden, taking that template from the dialog canvas when the sheet starts.
 */
#include "screens/settings/settings_tab.h"

#include "core/log/debug.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void SettingsTab::OnShow() {
  settingLanguage->Init();
  settingDisplayName->Init();
  // Skin rows come last and may have been destroyed since they were added, so each reference is
  // checked.
  for (const Ref<IGeneralSetting>& setting : dynamicSettings) {
    if (setting) setting->Init();
  }
}

// The two saves run in turn, so a language change is already applied when the name makes the sheet
// stay open. Skin rows are not asked, having nothing to store.
Task<bool> SettingsTab::CanHide() {
  if (!co_await settingLanguage->Save()) co_return false;
  co_return co_await settingDisplayName->Save();
}

SettingSkinsNavigationList& SettingsTab::CreateSkinSetting(std::string skinName,
                                                           std::vector<std::string> variantList,
                                                           std::string currentItem) {
  // The row gets its entries here but chooses one only in Init, so create it before the tab is
  // shown.
  auto& row = Instantiate<SettingSkinsNavigationList>(skinSettingTemplate, *skinSettingsParent);
  dynamicSettings.emplace_back(row);
  row.Setup(std::move(skinName), std::move(variantList), std::move(currentItem));
  return row;
}

void GameSettingsTab::OnSheetStart() {
  if (!DialogCanvasController::instanceNotNull()) return;
  // With another kind of controller the template keeps its value, and if that is empty, OnShow
  // only logs a warning.
  if (auto* canvas = dynamic_cast<DialogCanvas*>(&DialogCanvasController::instance())) {
    gameSettingsTemplate = canvas->gameSettingsPromptTemplate;
  }
}

void GameSettingsTab::OnShow() {
  if (!gameSettingsTemplate) {
    return Debug::LogWarning(
        "The game settings template must be set on the dialog canvas of the loading scene");
  }
  gameSettingsGO = Instantiate(gameSettingsTemplate, Object());
}

void GameSettingsTab::OnHidden() {
  // There is no copy to destroy if OnShow found no template.
  if (gameSettingsGO) gameSettingsGO->Destroy();
}

SceneObject& SettingsTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = Column(parent, "SettingsTab");
  auto& tab = root.Add<SettingsTab>();
  tab.titleKey = "JV_MainMenu_GeneralSettings";
  SceneObject& rows = ContentList(root, "Settings", Space::Small);
  tab.settingLanguage = Instantiate<SettingLanguage>(SettingLanguageTemplate, rows);
  tab.settingDisplayName = Instantiate<SettingDisplayName>(SettingDisplayNameTemplate, rows);
  tab.skinSettingsParent = Column(rows, "Skins", Space::Small);
  return root;
}

SceneObject& GameSettingsTabTemplate(SceneObject& parent) {
  SceneObject& root = kit::Group(parent, "GameSettingsTab");
  root.Add<GameSettingsTab>().titleKey = "JV_MainMenu_GameSettings";
  return root;
}

}  // namespace Jorvane
