#pragma once

#include "ui/windows/modal_window.h"

namespace Jorvane {

class ImageAB;

enum class JV_ModalWindowPopupType { TOP, CENTER };

// A popup at the top or in the centre of the screen.
class JV_ModalWindowPopup : public JV_ModalWindowBase {
 public:
  // Places the panel by `popupType`.
  void UpdateView();

  JV_ModalWindowPopupType popupType = JV_ModalWindowPopupType::CENTER;
  int yInDp = 36;  // from the top of its area, for a `TOP` popup
  Ref<LayoutRect> panel;
  Ref<Component> panelSafeArea;  // optional: a `SafeArea`, enabled only for a `TOP` popup
  bool showCloseButton = true;
  Ref<ImageAB> img;  // the illustration, alone inside a holder
  Ref<VerticalLayout> vGroup;

 protected:
  void SetupChildren() override { UpdateView(); }
  bool IsPopup() const final { return true; }
};

}  // namespace Jorvane
