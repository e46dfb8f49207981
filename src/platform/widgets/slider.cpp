/*
 * Keeps a value within a range and shows it by moving the horizontal anchors of the fill and the
 * handle. Presses and drags go through MoveTo, which turns a world point into a value and passes
 * it to SetValue; listeners are told only if the stored value really changed.
 */
#include "platform/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace Jorvane {
namespace {

void SetHorizontalAnchors(LayoutRect& rect, float min, float max) {
  rect.SetAnchors({min, rect.AnchorMin().y}, {max, rect.AnchorMax().y});
}

}  // namespace

// A maximum below the minimum is raised to it, which std::clamp relies on. The old value is then
// fitted to the new range, and listeners hear if that moves it.
void Slider::SetRange(float min, float max, bool wholeNumbers) {
  min_ = min;
  max_ = std::max(min, max);
  wholeNumbers_ = wholeNumbers;
  SetValue(value_);
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotice(value);
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotice(float value) {
  // Rounding comes before clamping, so a limit that is not whole can still be reached: 2.7 in a
  // range of 0 to 2.5 rounds to 3 and ends as 2.5.
  value_ = std::clamp(wholeNumbers_ ? std::round(value) : value, min_, max_);
  ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  MoveTo(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
  MoveTo(event.position);
}

void Slider::OnCreate() {
  Selectable::OnCreate();
  ShowValue();
}

void Slider::MoveTo(Vec2 worldPoint) {
  const Ref<LayoutRect>& part = handle ? handle : fill;
  const LayoutRect& track = part ? part->Object().Parent()->Rect() : Rect();
  if (!CanInteract() || track.Width() <= 0) return;
  // With a track from -100 to 100 and a range of 0 to 10, a press at x = 50 is 150 / 200 = 0.75
  // along, so 7.5.
  SetValue(Lerp(min_, max_, (track.ToLocal(worldPoint).x - track.LocalRect().x) / track.Width()));
}

void Slider::ShowValue() {
  // An empty range counts as 0, which avoids dividing by zero.
  const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
  if (fill) SetHorizontalAnchors(*fill, 0, share);
  if (handle) SetHorizontalAnchors(*handle, share, share);
}

}  // namespace Jorvane
