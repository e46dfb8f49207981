#pragma once

#include <vector>

#include "core/settings/menu_settings.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class HorizontalLayout;
class JV_ModalWindowPopup;
class LayoutElement;
class LocalizedText;
class VerticalLayout;

// Welcomes a new player and lets them choose the mode of their first game, in rows of up to three
// buttons. A single mode is simply "Play".
class JV_FirstGamePopup : public Component {
 public:
  static constexpr float kRowSpacing = 21;
  static constexpr float kRowHeight = 50;

  void Prompt(const std::vector<MainMenuGameButton>& gameButtons);
  void FixButtonsParentLayout(int buttonsCount);
  void CreateGameButtons(const std::vector<MainMenuGameButton>& gameButtons);
  void CreateGameButton(const MainMenuGameButton& gameBtn, SceneObject& parent, int buttonsCount);
  void OnGameButtonClicked(const MainMenuGameButton& tempBtn);

  Ref<JV_ModalWindowPopup> popup;
  Ref<LocalizedText> txt;
  Template gameButtonTemplate;
  Ref<VerticalLayout> layoutsParent;
  std::vector<Ref<HorizontalLayout>> horizlayoutGroups;
  // As tall as one row, until there are more.
  Ref<LayoutElement> buttonsPanel;
};

SceneObject& FirstGamePopupTemplate(SceneObject& parent);

}  // namespace Jorvane
