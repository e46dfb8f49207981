#pragma once

#include "ui/dialogs/confirmation_option.h"
#include "ui/windows/modal_window_popup.h"

namespace Jorvane {

class Label;

// Who makes the game, with links to the maker's page and the legal texts, and a way to withdraw
// consent, which takes the app back to the consent screen. Its texts are those of the language
// that is active when it opens.
class JV_AboutUs : public JV_ModalWindowPopup {
 public:
  void WithdrawConsent();
  void OnWithdrawConsentConfirmationClosed(ConfirmationOption result);

  Ref<Label> txt;
  Ref<Button> withdrawConsentButton;
  Color linkColor;

 protected:
  void OnBeforeShow() override;
};

SceneObject& AboutUsTemplate(SceneObject& parent);

}  // namespace Jorvane
