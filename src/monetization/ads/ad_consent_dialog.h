#pragma once

#include <functional>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class JV_ModalWindowPopup;

// Asks, on the ad network's behalf, whether ads may be personalised, and confirms the choice. This
// app does not open it: its consent service asks once for everything.
class AdConsentDialog : public Component {
 public:
  // Calls back when the player dismisses the confirmation.
  void Prompt(std::function<void(bool consent)> onChosen);
  void Choose(bool consent);
  void Dismiss();

  Ref<JV_ModalWindowPopup> popup;
  Ref<SceneObject> questionPanel;
  Ref<SceneObject> yesPanel;
  Ref<SceneObject> noPanel;

 private:
  std::function<void(bool)> onChosen_;
  bool consent_ = false;
};

SceneObject& AdConsentDialogTemplate(SceneObject& parent);

}  // namespace Jorvane
