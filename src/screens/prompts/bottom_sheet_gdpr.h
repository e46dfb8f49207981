#pragma once

#include "content/bundles/image_ab.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Jorvane {

// The consent notice as a bottom sheet, with the game's consent picture. Nothing opens it: the app
// asks for consent on its own screen.
class JV_BottomSheetGDPR : public Component {
 public:
  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Ref<ImageAB> gdprIcon;

 private:
  void OnCreate() override;
};

SceneObject& BottomSheetGDPRTemplate(SceneObject& parent);

}  // namespace Jorvane
