/*
 * Sizes objects so that they reach into the unsafe margins of the screen: one follows a target's
 * rectangle and adds the top inset, the other docks to an edge and adds that edge's inset. Both
 * work in the units of their own canvas and update when its `FixScaleFactor` reports a new factor.
 */
#include "ui/layout/safe_area_edges.h"

#include "platform/engine/screen.h"
#include "ui/layout/screen_metrics.h"

namespace Jorvane {
namespace {

Padding UnsafeInsets(float scaleFactor) {
  // Pixels become canvas units: at a factor of 3, a safe area that starts 90 pixels up leaves a
  // bottom inset of 30.
  const Vec2 low = Screen::SafeArea().Min() / scaleFactor;
  const Vec2 high = (Screen::Size() - Screen::SafeArea().Max()) / scaleFactor;
  return {.left = low.x, .right = high.x, .top = high.y, .bottom = low.y};
}

}  // namespace

void SafeAreaFill::UpdateView() {
  // `canvas` must be set wherever `fixScaleFactor` is not.
  UpdateView((fixScaleFactor ? fixScaleFactor->canvasScaler() : *canvas).ScaleFactor());
}

void SafeAreaFill::UpdateView(float scaleFactor) {
  // The target may be on a canvas with another factor. With 2 there and 4 here, its 100 units are
  // 50 of ours.
  const float toOwnUnits = Common::GetParentCanvasScaleFactor(*target) / scaleFactor;
  Rect()
      .SetPivot(target->Pivot())
      .SetAnchors(target->AnchorMin(), target->AnchorMax())
      .SetAnchoredPosition({target->AnchoredPosition().x * toOwnUnits, 0})
      .SetSize(target->Size() * toOwnUnits + Vec2{0, UnsafeInsets(scaleFactor).top});
}

void SafeAreaFill::OnEnable() {
  // Without a `FixScaleFactor` there is no event to follow, and the owner has to call
  // `UpdateView`.
  if (!fixScaleFactor) return;
  fixScaleFactor->OnScaleFactorChanged.Subscribe(*this, [this](float s) { UpdateView(s); });
}

void SafeAreaFill::OnDisable() {
  if (fixScaleFactor) fixScaleFactor->OnScaleFactorChanged.Unsubscribe(*this);
}

void JV_SizeDeltaRespectSafeArea::UpdateView(float scaleFactor) {
  const Padding insets = UnsafeInsets(scaleFactor);
  const struct {
    BasicAlignment alignment;
    Vec2 anchor;
    float inset;
  } edges[] = {{BasicAlignment::Left, Anchor::Left, insets.left},
               {BasicAlignment::Top, Anchor::Top, insets.top},
               {BasicAlignment::Right, Anchor::Right, insets.right},
               {BasicAlignment::Bottom, Anchor::Bottom, insets.bottom}};
  for (const auto& edge : edges) {
    // A `size` of 50 at the bottom, over an inset of 30, docks at 80.
    if (edge.alignment == alignment) Rect().Dock(edge.anchor, size + edge.inset);
  }
}

void JV_SizeDeltaRespectSafeArea::OnEnable() {
  if (!fixScaleFactor) return;
  fixScaleFactor->OnScaleFactorChanged.Subscribe(*this, &JV_SizeDeltaRespectSafeArea::UpdateView);
}

void JV_SizeDeltaRespectSafeArea::OnStart() {
  // The event is raised on changes only, so the first size has to be set here.
  if (fixScaleFactor) UpdateView(fixScaleFactor->canvasScaler().ScaleFactor());
}

void JV_SizeDeltaRespectSafeArea::OnDisable() {
  if (fixScaleFactor) fixScaleFactor->OnScaleFactorChanged.Unsubscribe(*this);
}

}  // namespace Jorvane
