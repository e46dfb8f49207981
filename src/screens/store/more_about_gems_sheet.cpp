/*
 * Fills a bottom sheet with one card for each topic in the game settings, then shows it. The
 * template supplies the sheet, the list and the card template, so it has to run before the prompt.
 */
#include "screens/store/more_about_gems_sheet.h"

#include "core/settings/game_settings.h"
#include "screens/rules/card.h"
#include "ui/kit/frames.h"
#include "ui/kit/lists.h"

namespace Jorvane {

void JV_MoreAboutGemsBottomSheet::Prompt() {
  bottomSheet->SetTitle(LocalizationKeyGroup("JV_MoreAboutGems_MainTitle"));
  CreateMoreAboutGemsCards(JV_GameSettings::Get().moreAboutGems);
  bottomSheet->Show();
}

void JV_MoreAboutGemsBottomSheet::CreateMoreAboutGemsCards(
    const std::vector<JV_CardItem>& cardRules) {
  // Cards are added to those already there, so a second call would show the topics twice.
  for (const JV_CardItem& topic : cardRules) {
    Instantiate<JV_Card>(cardTemplate, *cardsParent).Init(topic);
  }
}

SceneObject& MoreAboutGemsSheetTemplate(SceneObject& parent) {
  auto sheet =
      kit::BottomSheet(parent, "MoreAboutGemsSheet", JV_ModalWindowBottomSheetType::MEDIUM);
  auto& about = sheet.root.Add<JV_MoreAboutGemsBottomSheet>();
  about.bottomSheet = sheet.window;
  about.cardTemplate = CardTemplate;
  about.cardsParent = kit::ContentList(sheet.body, "Cards");
  return sheet.root;
}

}  // namespace Jorvane
