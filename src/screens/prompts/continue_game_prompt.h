#pragma once

#include <functional>

#include "core/settings/menu_settings.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

class ImageAB;
class JV_ModalWindowPopup;
class LocalizedButton;

// The question before a mode starts: continue the saved game, or start a new one. The answer goes
// to the callback with the mode's button, and the prompt closes. Without a saved game only the new
// game is offered. There are two forms of it; remote config chooses.
using ContinueGameResult = std::function<void(bool shouldContinue, const MainMenuGameButton&)>;

// The form with an MREC ad below the mode's rules.
class JV_ContinueGamePromptModal : public JV_BottomSheetMrec {
 public:
  // `displayRules` is for the other form: this one always shows the rules.
  void Prompt(const MainMenuGameButton& gameButton, ContinueGameResult onResult, bool canContinue,
              bool displayRules);
  void RefreshContent();
  void OnUserClicked(bool shouldContinue);

  Ref<LocalizedButton> btnContinue;
  Ref<LocalizedText> title;
  Ref<LocalizedText> rulesText;  // optional
  Ref<ImageAB> modeIcon;         // optional: behind the ad
  ContinueGameResult OnRequestToContinueGameResult;
  MainMenuGameButton associatedGameButton;
};

// The popup form, with the mode's icon, and its rules or a word about the saved game.
class JV_ContinueGamePromptPopup : public Component {
 public:
  void Prompt(const MainMenuGameButton& gameButton, ContinueGameResult onResult, bool canContinue,
              bool displayRules);
  void RefreshContent();
  // The panel then fits what is shown.
  void RefreshModalSize(bool displayRules, bool canContinue);
  void OnUserClicked(bool shouldContinue);

  Ref<JV_ModalWindowPopup> popup;
  Ref<LocalizedButton> btnContinue;
  Ref<SceneObject> content;
  Ref<LocalizedText> rulesText;
  Ref<LocalizedText> promptText;
  ContinueGameResult OnRequestToContinueGameResult;
  MainMenuGameButton associatedGameButton;
};

SceneObject& ContinueGameModalTemplate(SceneObject& parent);
SceneObject& ContinueGamePopupTemplate(SceneObject& parent);

}  // namespace Jorvane
