#pragma once

#include "screens/rules/card.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// How to play: a card for each entry of the settings' `gameRules`.
class JV_RulesSheet : public Component {
 public:
  void Prompt();

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Template ruleCardTemplate = CardTemplate;
  Ref<SceneObject> ruleCardsParent;
};

SceneObject& RulesSheetTemplate(SceneObject& parent);

}  // namespace Jorvane
