/*
 * Fits a dialog's button row around the unsafe bottom band. `OnCreate` records the designed
 * padding and height, and `Setup` computes from those records, so running it again does not add
 * the band twice.
 */
#include "ui/windows/modal_window.h"

#include <algorithm>
#include <cmath>

#include "core/screen/scale_factor_manager.h"
#include "platform/engine/screen.h"

namespace Jorvane {

void JV_ModalWindowBase::OnCreate() {
  DialogWindowBase::OnCreate();
  if (buttonsPanel) {
    buttonsPanelHeight_ = buttonsPanel->Height().preferred.value_or(buttonsPanelHeight_);
  }
  if (buttonsParent) buttonsParentPaddingBottom_ = buttonsParent->GetPadding().bottom;
}

void JV_ModalWindowBase::Setup() {
  float addedPadding = 0;
  if (buttonsParent) {
    const float band = Screen::SafeArea().y / ScaleFactorManager::scaleFactor();
    Padding padding = buttonsParent->GetPadding();
    // With a designed padding of 10, a band of 34 and a margin of 4, the padding becomes 38 and
    // `addedPadding` 28.
    padding.bottom = std::nearbyint(std::max(buttonsParentPaddingBottom_, band + BottomSafeMargin));
    addedPadding = padding.bottom - buttonsParentPaddingBottom_;
    buttonsParent->SetPadding(padding);
    buttonsParent->Object().SetActive(!buttons.empty());
  }
  if (buttonsPanel)
    buttonsPanel->FixHeight(buttons.empty() ? 0 : buttonsPanelHeight_ + addedPadding);
  SetupChildren();
}

}  // namespace Jorvane
