#pragma once

#include <vector>

#include "platform/widgets/selectable.h"
#include "ui/dialogs/confirmation_option.h"

namespace Jorvane {

class LocalizedText;

// The button of one option. It names its object "btn" and the option: "btnOK".
class ConfirmationButton : public Component {
 public:
  // The options that get a button, in the order of their values.
  static std::vector<ConfirmationOption> OptionsIn(ConfirmationOption flags);

  void Init(ConfirmationOption option, ConfirmationCallback callback);
  void Init(ConfirmationOption option, ConfirmationCallback callback, bool isHighlight,
            bool applyHighlightColor, bool applyHighlightPlainButton);
  // Green for the highlighted option.
  void SetHighlightColor(bool isHighlight);
  // Filled for the highlighted option, outlined for the others.
  void SetHighlightPlainButton(bool isHighlight);
  void OnClickHandler() { confirmationCallback_(confOption); }

  Ref<Button> btn;  // the one on the same object unless the template says otherwise
  Ref<LocalizedText> localizedText;
  ConfirmationOption confOption = ConfirmationOption::None;

 private:
  ConfirmationCallback confirmationCallback_;
};

SceneObject& ConfirmationButtonTemplate(SceneObject& parent);

}  // namespace Jorvane
