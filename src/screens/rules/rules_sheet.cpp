/*
 * Fills a fullscreen sheet with the rule cards from the game settings and opens it.
 */
#include "screens/rules/rules_sheet.h"

#include "core/settings/game_settings.h"
#include "ui/kit/frames.h"
#include "ui/kit/lists.h"

namespace Jorvane {

void JV_RulesSheet::Prompt() {
  bottomSheet->txtTitle->Set("JV_MainMenu_Rules");
  // The cards follow the order of the settings. Each gets its content right after it is made and
  // before the sheet shows; with no rules, the sheet has just its title.
  for (const JV_CardItem& rule : JV_GameSettings::Get().gameRules) {
    Instantiate<JV_Card>(ruleCardTemplate, *ruleCardsParent).Init(rule);
  }
  bottomSheet->Show();
}

SceneObject& RulesSheetTemplate(SceneObject& parent) {
  auto sheet = kit::BottomSheet(parent, "RulesSheet", JV_ModalWindowBottomSheetType::FULLSCREEN);
  auto& rules = sheet.root.Add<JV_RulesSheet>();
  rules.bottomSheet = sheet.window;
  rules.ruleCardsParent = kit::ContentList(sheet.body, "Cards");
  return sheet.root;
}

}  // namespace Jorvane
