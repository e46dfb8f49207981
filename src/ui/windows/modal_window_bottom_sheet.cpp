/*
 * Sets a bottom sheet's height from its type and the screen height. The MREC sheet replaces that
 * height with its own, asks for its ad once shown, and derives the ad's position from the panel's
 * height, so the panel must be sized first.
 */
#include "ui/windows/modal_window_bottom_sheet.h"

#include <cmath>

#include "core/screen/scale_factor_manager.h"
#include "platform/engine/screen.h"

namespace Jorvane {

float JV_ModalWindowBottomSheet::HeightOf(JV_ModalWindowBottomSheetType type, float screenHeight) {
  switch (type) {
    case JV_ModalWindowBottomSheetType::TINY:
      return 360;
    case JV_ModalWindowBottomSheetType::SMALL:
      return 412;
    case JV_ModalWindowBottomSheetType::MEDIUM:
      return screenHeight >= 750 ? 640 : 540;
    case JV_ModalWindowBottomSheetType::FULLSCREEN:
      // The margin grows above 780 points: a screen of 780 gives 744, one of 781 gives 727.
      return screenHeight - (screenHeight <= 780 ? 36 : 54);
  }
  return 540;
}

void JV_ModalWindowBottomSheet::SetupChildren() {
  if (btnClose) btnClose->Object().SetActive(showCloseButton);
  const float screenHeight = Screen::Size().y / ScaleFactorManager::scaleFactor();
  // The sides stay as the template set them.
  panel->SetSizeDelta({panel->SizeDelta().x, HeightOf(bottomSheetType, screenHeight)});
}

void JV_ModalWindowBottomSheet::OnShown() {
  if (OnShownAction) OnShownAction();
}

void JV_BottomSheetMrec::SetupChildren() {
  JV_ModalWindowBottomSheet::SetupChildren();
  panel->SetSizeDelta({panel->SizeDelta().x, kHeight});
}

void JV_BottomSheetMrec::OnShown() {
  JV_ModalWindowBottomSheet::OnShown();
  TryToShowAds();
  WindowEvents::OnMrecSheetShown.Raise(placement);
}

void JV_BottomSheetMrec::OnDisplayAds() {
  const float scale = ScaleFactorManager::scaleFactor();
  // The panel touches the bottom edge, so on a 1600 pixel screen at scale 2, a 540 point panel
  // with the ad 60 points down gives 1600 - 480 * 2 = 640.
  const float y = Screen::Size().y - (panel->Height() - mrecYPosition) * scale;
  WindowEvents::OnRequestMrec.Raise(static_cast<int>(std::lrint(y)), placement, Object());
}

}  // namespace Jorvane
