/*
 * Counts taps that follow each other quickly, and fires once there are enough.
 */
#include "ui/dialogs/easter_egg.h"

#include "platform/engine/waits.h"

namespace Jorvane {

void EasterEgg::OnCreate() {
  if (parent) parent->SetActive(false);
}

void EasterEgg::OnClick() {
  // Each tap restarts the timer, so a full pause is needed to clear the count.
  CancelDelayedCalls();
  if (++noOfSimClicks_ >= targetSimClicks) ShowEasterEgg();
  CallAfter(*this, resetTimeoutDuration, [this] { ResetCounter(); });
}

void EasterEgg::ShowEasterEgg() {
  ResetCounter();
  if (OnEasterEggClicked) OnEasterEggClicked();
  if (parent) parent->SetActive(true);
}

}  // namespace Jorvane
