#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs/confirmation_button.h"
#include "ui/windows/dialog_window.h"

namespace Jorvane {

class ImageAB;

// A confirmation for a screen to open by itself: its texts are keys and follow the language, its
// buttons are stacked, and it answers before it hides. One answer for each `Prompt`.
class ConfirmationPrompt : public DialogWindowBase {
 public:
  void Prompt(const std::string& titleKey, const std::string& textKey,
              const std::optional<ABAddress>& imgPath, ConfirmationOption confOptions,
              ConfirmationCallback confirmationResult, bool destroyWhenClosed,
              ConfirmationOption highlightedButton);

  void OnBlockerClicked() override { ConfirmationResultLocal(ConfirmationOption::Cancel); }
  void OnCloseClicked() override;

  Ref<LayoutRect> innerObjects;  // grows with the image and the buttons
  Ref<ImageAB> img;
  Ref<LocalizedText> txt;
  Ref<SceneObject> buttonsParent;
  Template buttonTemplate = ConfirmationButtonTemplate;
  std::vector<Ref<ConfirmationButton>> buttons;

 private:
  void OnCreate() override;

  // Each returns the height that it needs.
  float ShowImage(const std::optional<ABAddress>& imgPath);
  float CreateButtons(ConfirmationOption confOptions, ConfirmationOption highlightedButton);
  void ConfirmationResultLocal(ConfirmationOption option);

  ConfirmationCallback confirmationResult_;
  float bareHeight_ = 0;
  bool answered_ = false;
};

SceneObject& ConfirmationPromptTemplate(SceneObject& parent);

}  // namespace Jorvane
