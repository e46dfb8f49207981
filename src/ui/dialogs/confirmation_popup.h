#pragma once

#include <vector>

#include "ui/dialogs/confirmation_button.h"
#include "ui/windows/modal_window_popup.h"

namespace Jorvane {

// The dialog of every question, notice and error. It lives for one question, and gives one answer.
// It starts to hide before it does, so the callback may open the next dialog.
class JV_ConfirmationPopup : public JV_ModalWindowPopup {
 public:
  void Prompt(const ConfirmationRequest& request);

  void OnBlockerClicked() override { ConfirmationResultLocal(ConfirmationOption::Cancel); }
  void OnCloseClicked() override;

  Ref<LocalizedText> txt;
  Template buttonTemplate = ConfirmationButtonTemplate;
  std::vector<Ref<ConfirmationButton>> confButtons;

 private:
  void ShowIllustration(const ABAddress& address);
  void CreateButtons(const ConfirmationRequest& request);
  void HalveHeight();
  void ConfirmationResultLocal(ConfirmationOption option);

  ConfirmationCallback confirmationResult_;
  bool answered_ = false;
};

SceneObject& ConfirmationPopupTemplate(SceneObject& parent);

}  // namespace Jorvane
