/*
 * Moves a bottom panel between a collapsed and an expanded height and fits the backdrop, arrow and
 * MREC ad to that state. `SetExpanded` starts a slide and updates the rest at once, while
 * `InitializeView` jumps to the collapsed state without raising the view events, both at setup and
 * after a hide.
 */
#include "ui/windows/sliding_window.h"

#include <cmath>

#include "core/screen/dpi_manager.h"
#include "core/screen/scale_factor_manager.h"
#include "platform/engine/screen.h"
#include "ui/layout/screen_metrics.h"

namespace Jorvane {
namespace {

constexpr float kMrecHeightInDp = 250;

}  // namespace

void JV_SlidingWindow::SetExpanded(bool expanded) {
  expanded_ = expanded;
  UpdateView();
}

void JV_SlidingWindow::SetupChildren() {
  btnExpand->onClick.Subscribe(*this, &JV_SlidingWindow::OnExpandClicked);
  InitializeView();
}

void JV_SlidingWindow::OnShown() {
  TryToShowAds();
  WindowEvents::OnMrecSheetShown.Raise(placement);
}

void JV_SlidingWindow::OnDisplayAds() {
  if (showMrec && !expanded_) ShowMrec();
}

void JV_SlidingWindow::OnHideAds() {
  if (showMrec) WindowEvents::OnHideMrec.Raise();
}

void JV_SlidingWindow::InitializeView() {
  if (initialHeight == expandedHeight) HideExpandButton();
  expanded_ = false;
  slide_.Cancel();
  panel->SetHeight(initialHeight);
  ShowState();
}

void JV_SlidingWindow::UpdateView() {
  const float height = expanded_ ? expandedHeight : initialHeight;
  // A tap may come while the panel still slides. Without the cancel, two tweens would set the
  // height at once.
  slide_.Cancel();
  slide_ =
      tween::Property(*panel, &LayoutRect::Height, &LayoutRect::SetHeight, height, slideDuration)
          .OnComplete(*this, [this] { OnExpandedComplete.Raise(expanded_); });

  ShowState();
  // `OnDisplayAds` asks for nothing while `expanded_` is set, so the flag must have its new value
  // by now.
  if (showMrec) expanded_ ? HideAds() : TryToShowAds();
  OnViewChanged.Raise(expanded_);
}

void JV_SlidingWindow::ShowState() {
  if (blocker) blocker->Object().SetActive(expanded_);
  if (topShadow) topShadow->Object().SetActive(expanded_);
  arrow->SetRotation(expanded_ ? 180 : 0);
}

void JV_SlidingWindow::HideExpandButton() {
  btnExpand->Object().SetActive(false);
  if (buttonShadow) buttonShadow->SetActive(false);
}

void JV_SlidingWindow::ShowMrec() {
  // In pixels from the top of the screen: the ad is centred between the top bar and the panel.
  const float scale = ScaleFactorManager::scaleFactor();
  const float unsafeBand = Screen::Size().y - Screen::SafeArea().Max().y;
  const float bandTop = unsafeBand + Common::GetTopMenuHeightInPoints() * scale;
  // Takes the collapsed height, not the panel's current one, because the ad is requested as the
  // slide down begins.
  const float bandBottom = Screen::Size().y - initialHeight * scale;
  const float adHeight = kMrecHeightInDp * DPIManager::DPI_Ratio();
  // A band from 200 to 1500 and an ad 500 high give 600, which leaves 400 pixels free above and
  // below.
  const float y = (bandTop + bandBottom - adHeight) / 2;
  WindowEvents::OnRequestMrec.Raise(static_cast<int>(std::lrint(y)), placement, Object());
}

}  // namespace Jorvane
