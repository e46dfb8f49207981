/*
 * Anchors a popup's panel at the top or centre and keeps its size.
 */
#include "ui/windows/modal_window_popup.h"

namespace Jorvane {

void JV_ModalWindowPopup::UpdateView() {
  const bool atTop = popupType == JV_ModalWindowPopupType::TOP;
  // Y grows upwards, so a `yInDp` of 36 becomes -36.
  panel->Place(atTop ? Anchor::Top : Anchor::Center, {0, atTop ? -static_cast<float>(yInDp) : 0},
               panel->Size());
  if (panelSafeArea) panelSafeArea->SetEnabled(atTop);
  if (btnClose) btnClose->Object().SetActive(showCloseButton);
}

}  // namespace Jorvane
