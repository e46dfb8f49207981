#pragma once

#include "platform/widgets/image.h"
#include "ui/windows/modal_window.h"
#include "ui/windows/window_events.h"

namespace Jorvane {

// A window on the bottom edge that slides between two heights. It always comes in collapsed, and
// has a backdrop only while it is expanded; a tap on that collapses it. While it is collapsed it
// may show an MREC ad in the band that it leaves free.
class JV_SlidingWindow : public JV_ModalWindowBase {
 public:
  bool expanded() const { return expanded_; }
  void SetExpanded(bool expanded);

  void OnExpandClicked() { SetExpanded(!expanded_); }
  void OnBlockerClicked() override { SetExpanded(false); }

  Ref<LayoutRect> panel;
  // In points. When the two are equal there is no expand button.
  int initialHeight = 30;
  int expandedHeight = 400;
  float slideDuration = 0.1f;
  bool showMrec = false;
  MrecPlacement placement = MrecPlacement::genericModal;

  Ref<Button> btnExpand;
  Ref<LayoutRect> arrow;          // upside down while expanded
  Ref<SceneObject> buttonShadow;  // optional
  Ref<Image> topShadow;           // optional: shown only while expanded

  // With the new state: when a slide starts, and when it is over.
  Event<bool> OnViewChanged;
  Event<bool> OnExpandedComplete;

 protected:
  void SetupChildren() override;
  void OnShown() override;
  void OnBeforeHide() override { HideAds(); }
  void OnHidden() override { InitializeView(); }
  void OnDisplayAds() override;
  void OnHideAds() override;

  // Collapses the window at once.
  void InitializeView();

 private:
  void UpdateView();
  void ShowState();
  void HideExpandButton();
  void ShowMrec();

  bool expanded_ = false;
  Tween slide_;
};

}  // namespace Jorvane
