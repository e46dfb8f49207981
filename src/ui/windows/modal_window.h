#pragma once

#include <vector>

#include "platform/widgets/layout.h"
#include "ui/windows/dialog_window.h"

namespace Jorvane {

// A dialog window with a row of buttons at its foot, kept clear of the unsafe bottom band.
class JV_ModalWindowBase : public DialogWindowBase {
 public:
  // Optional. `Setup` fixes its height: the designed one plus what the band needs, or 0 without
  // buttons. Leave it out to let the row take its natural height.
  Ref<LayoutElement> buttonsPanel;
  // Optional. Inactive without buttons.
  Ref<LayoutGroup> buttonsParent;
  // Filled by the screen before `Setup` runs.
  std::vector<Ref<Button>> buttons;
  // The least padding above the band, in points.
  float BottomSafeMargin = 4;

  // Lays the button row out again, for a screen that has changed `buttons`.
  void Setup() override;

 protected:
  void OnCreate() override;
  virtual void SetupChildren() = 0;

 private:
  // As designed.
  float buttonsParentPaddingBottom_ = 0;
  float buttonsPanelHeight_ = 98;
};

}  // namespace Jorvane
