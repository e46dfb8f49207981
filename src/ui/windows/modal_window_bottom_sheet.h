#pragma once

#include <functional>

#include "ui/windows/modal_window.h"
#include "ui/windows/window_events.h"

namespace Jorvane {

enum class JV_ModalWindowBottomSheetType { TINY, SMALL, MEDIUM, FULLSCREEN };

// A sheet that rises from the bottom edge, in one of four heights.
class JV_ModalWindowBottomSheet : public JV_ModalWindowBase {
 public:
  // Both heights are in points.
  static float HeightOf(JV_ModalWindowBottomSheetType type, float screenHeight);

  Ref<LayoutRect> panel;  // docked to the bottom edge
  Ref<VerticalLayout> innerVGroup;
  JV_ModalWindowBottomSheetType bottomSheetType = JV_ModalWindowBottomSheetType::TINY;
  bool showCloseButton = true;
  std::function<void()> OnShownAction;

 protected:
  void SetupChildren() override;
  void OnShown() override;
};

// A sheet that shows an MREC ad while it is the top window. It is always `kHeight` points tall.
class JV_BottomSheetMrec : public JV_ModalWindowBottomSheet {
 public:
  static constexpr float kHeight = 540;

  MrecPlacement placement = MrecPlacement::genericModal;
  int mrecYPosition = 0;  // from the sheet's top edge to the ad's, in points

 protected:
  void SetupChildren() override;
  void OnShown() override;
  void OnBeforeHide() override { HideAds(); }
  void OnDisplayAds() override;
  void OnHideAds() override { WindowEvents::OnHideMrec.Raise(); }
};

}  // namespace Jorvane
