/*
 * Sends the close button and, by default, backdrop taps through one close path.
 */
#include "ui/windows/dialog_window.h"

namespace Jorvane {

void DialogWindowBase::OnCreate() {
  if (btnClose) btnClose->onClick.Subscribe(*this, &DialogWindowBase::OnCloseClicked);
  if (blocker && closeOnBlockerClick) {
    Event<>& onClick = blocker->Object().GetOrAdd<ClickArea>().onClick;
    onClick.Clear();
    onClick.Subscribe(*this, &DialogWindowBase::OnBlockerClicked);
  }
}

void DialogWindowBase::OnCloseClicked() {
  // Taps during the hide would otherwise raise `Closed` a second time.
  if (animatingHiding()) return;
  Closed.Raise();
  Hide();
}

}  // namespace Jorvane
