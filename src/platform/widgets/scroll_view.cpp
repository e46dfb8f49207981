/*
 * Slides content within a viewport by finger, wheel, scrollbar or momentum. All of these end in
 * Scroll, which shifts the content's anchored position, and TravelAlong reads the offset and its
 * limits afresh from the boxes. OnDrag moves the content at once and adds up the distance, which
 * OnUpdate turns into the velocity that Coast carries on after the release. ReportChanges comes
 * last in the update, so listeners hear of a frame's movements once.
 */
#include "platform/widgets/scroll_view.h"

#include <cmath>

#include "platform/engine/game_time.h"
#include "platform/widgets/layout.h"

namespace Jorvane {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

// Rates are per second, and lengths canvas units.
constexpr float kFriction = 2.2f;
constexpr float kSpringRate = 16;
constexpr float kVelocityFollowRate = 20;
constexpr float kRestingSpeed = 8;
constexpr float kRestingOvershoot = 0.2f;
constexpr float kWheelStep = 64;
constexpr float kSmallestHandleShare = 0.08f;

Vec2 LocalDelta(const LayoutRect& rect, const PointerEvent& event) {
  // Converts to the rectangle's own units, so the content keeps up with the finger on a scaled
  // canvas: at a scale of 2, a movement of 10 is 5 here.
  return rect.LocalToWorld().Inverse().Direction(event.delta);
}

// Not through world coordinates, whose rounding would make a sliding sheet seem to scroll.
RectF ContentBox(const LayoutRect& content, const LayoutRect& viewport) {
  Vec2 min = content.LocalRect().Min() - viewport.LocalRect().Min();
  for (auto* object = &content.Object(); object && object != &viewport.Object();
       object = object->Parent()) {
    min = min + object->Rect().LocalPosition();
  }
  return {min.x, min.y, content.Width(), content.Height()};
}

}  // namespace

void Scrollbar::SetValue(float value) {
  const float before = value_;
  Show(value, share_);
  // Compared after clamping, so pushing on at either end raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

// Raises no event, which lets ScrollView show its position here without being told to scroll in
// return.
void Scrollbar::Show(float value, float share) {
  value_ = std::clamp(value, 0.f, 1.f);
  share_ = std::clamp(share, kSmallestHandleShare, 1.f);
  if (!handle) return;
  Vec2 min = handle->AnchorMin();
  Vec2 max = handle->AnchorMax();
  // A value of 0.5 with a share of 0.2 puts the handle from 0.4 to 0.6 of its track.
  min[axis] = value_ * (1 - share_);
  max[axis] = min[axis] + share_;
  handle->SetAnchors(min, max);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  const LayoutRect& track = handle ? handle->Object().Parent()->Rect() : Rect();
  // The handle can only move through what it leaves free: on a track of 200 with a share of 0.2
  // that is 160, so a drag of 16 adds 0.1.
  const float travel = track.Size()[axis] * (1 - share_);
  if (CanInteract() && travel > 0) SetValue(value_ + LocalDelta(track, event)[axis] / travel);
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 position;
  if (!content || !viewport) return position;
  for (const Axis axis : kAxes) {
    const Travel travel = TravelAlong(axis);
    // The lower end is 0 whenever there is room to scroll. Content that fits reports 0, and
    // content pulled past an end reports less than 0 or more than 1.
    if (travel.max > travel.min) position[axis] = travel.offset / travel.max;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
  if (!content || !viewport) return;
  // The limits below depend on sizes that a pending layout may still change.
  UpdateLayoutNow();
  const Travel travel = TravelAlong(axis);
  Scroll(axis, Lerp(travel.min, travel.max, std::clamp(position, 0.f, 1.f)) - travel.offset);
  velocity_[axis] = 0;
}

void ScrollView::StopMovement() {
  velocity_ = draggedThisFrame_ = {};
}

void ScrollView::OnPrepareDrag(const PointerEvent&) {
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  for (const Axis axis : kAxes) {
    if (!dragging_ || !Scrolls(axis)) continue;
    const Travel travel = TravelAlong(axis);
    if (travel.max <= travel.min) continue;

    // Beyond its ends the content follows the finger less and less, and never by half the view.
    const float pull = -LocalDelta(*viewport, event)[axis];
    // The part of the pull that stays within the ends. At offset 30, a pull of -50 in a view of
    // 400 moves 30 freely, and the other 20 stretch to about 9.8.
    const float free = std::clamp(pull, std::min(travel.min - travel.offset, 0.f),
                                  std::max(travel.max - travel.offset, 0.f));
    const float limit = std::max(viewport->Size()[axis] / 2, 1.f);
    // Starts at half the finger's speed and shrinks to nothing as the overshoot nears the limit.
    const float stretch = std::max(limit - std::abs(travel.Overshoot()), 0.f) *
                          (1 - std::exp(-std::abs(pull - free) / (2 * limit)));
    const float distance = free + std::copysign(stretch, pull);
    Scroll(axis, distance);
    // Added up, since several drags may arrive between two updates.
    draggedThisFrame_[axis] += distance;
  }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
  // Without vertical scrolling a plain wheel turn goes sideways, with its sign flipped: what would
  // raise the vertical offset lowers the horizontal one.
  if (!vertical && notches.x == 0) notches.x = -notches.y;
  bool taken = false;
  for (const Axis axis : kAxes) {
    if (!Scrolls(axis) || notches[axis] == 0) continue;
    const auto [offset, min, max] = TravelAlong(axis);
    Scroll(axis, std::clamp(offset + notches[axis] * kWheelStep, min, max) - offset);
    velocity_[axis] = 0;
    // Taken even at an end, so that an outer view does not start to move there. Content that fits
    // leaves the turn to others.
    taken |= max > min;
  }
  return taken;
}

void ScrollView::OnCreate() {
  if (!viewport) viewport = Rect();
  if (!verticalScrollbar) return;
  verticalScrollbar->onValueChanged.Subscribe(
      *this, [this](float value) { SetNormalizedPosition(Axis::Vertical, value); });
}

void ScrollView::OnUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (!content || !viewport || seconds <= 0) return;
  const Vec2 dragged = std::exchange(draggedThisFrame_, {});
  // The distance counts even if the drag ended before this update. A finger held still feeds in
  // zeros, so the content is not thrown after a pause.
  if (dragging_ || dragged != Vec2{}) {
    // At 60 frames a second the velocity goes a third of the way to the newest speed each frame,
    // which evens out jerks.
    velocity_ = Lerp(velocity_, dragged / seconds, std::min(seconds * kVelocityFollowRate, 1.f));
  } else {
    for (const Axis axis : kAxes) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  }
  ReportChanges();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

bool ScrollView::Scrolls(Axis axis) const {
  return content && viewport && (axis == Axis::Horizontal ? horizontal : vertical);
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
  const RectF box = ContentBox(*content, *viewport);
  const float slack = box.Size()[axis] - viewport->Size()[axis];
  if (slack > kRestingOvershoot) return {-box.Min()[axis], 0, slack};
  // Content that fits is held at the edge that its pivot is nearest to.
  const float rest = slack * content->Pivot()[axis];
  // For example, content of 300 in a view of 400 with its pivot at 1 rests at -100, flush with the
  // far edge.
  return {-box.Min()[axis], rest, rest};
}

void ScrollView::Scroll(Axis axis, float distance) {
  Vec2 position = content->AnchoredPosition();
  // A larger offset means that the content has moved back, hence the minus.
  position[axis] -= distance;
  content->SetAnchoredPosition(position);
}

void ScrollView::Coast(Axis axis, float seconds) {
  // Less than this is rounding, and correcting it would keep the screen awake.
  constexpr float kRounding = 0.02f;
  float& velocity = velocity_[axis];
  const float overshoot = TravelAlong(axis).Overshoot();

  // Slow and close enough to rest: the remaining overshoot is closed in one step and the motion
  // ends.
  if (std::abs(overshoot) < kRestingOvershoot && std::abs(velocity) < kRestingSpeed) {
    velocity = 0;
    if (std::abs(overshoot) > kRounding) Scroll(axis, -overshoot);
  } else if (std::abs(overshoot) <= kRounding) {
    // About a ninth of the speed is left after one second. A step may run past the end, and the
    // spring takes over from there.
    velocity *= std::exp(-kFriction * seconds);
    Scroll(axis, velocity * seconds);
  } else {
    // A critically damped spring, solved exactly, so that a long frame cannot upset it.
    const float decay = std::exp(-kSpringRate * seconds);
    const float drift = (velocity + kSpringRate * overshoot) * seconds;
    // Scroll takes a distance, so the present overshoot is subtracted from the new one. From 10 at
    // no speed, 0.1 seconds leave about 5.25, a step of -4.75.
    Scroll(axis, (overshoot + drift) * decay - overshoot);
    velocity = (velocity - kSpringRate * drift) * decay;
  }
}

void ScrollView::ReportChanges() {
  const std::pair now(ContentBox(*content, *viewport), viewport->Size());
  // The sizes are compared too, so a resized view or content is reported even if nothing scrolled.
  if (std::exchange(reported_, now) == now) return;
  const Vec2 position = NormalizedPosition();
  if (verticalScrollbar) {
    // Content of 1000 in a view of 400 gives a share of 0.4. The bound avoids dividing by the
    // height of empty content, and Show clamps shares above 1.
    verticalScrollbar->Show(position.y, viewport->Height() / std::max(content->Height(), 1.f));
  }
  onValueChanged.Raise(position);
}

}  // namespace Jorvane
