#pragma once

#include <vector>

#include "core/settings/menu_settings.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// Explains gems, with one card for each record of the settings' `moreAboutGems`.
class JV_MoreAboutGemsBottomSheet : public Component {
 public:
  void Prompt();
  void CreateMoreAboutGemsCards(const std::vector<JV_CardItem>& cardRules);

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Template cardTemplate;
  Ref<SceneObject> cardsParent;
};

SceneObject& MoreAboutGemsSheetTemplate(SceneObject& parent);

}  // namespace Jorvane
