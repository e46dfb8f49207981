#pragma once

#include <algorithm>
#include <utility>

#include "platform/widgets/selectable.h"

namespace Jorvane {

// Shows which part of a long content is in view, and can be dragged to move it.
class Scrollbar : public Selectable, public DragHandler {
 public:
  Axis axis = Axis::Vertical;
  // Its anchors follow the value across its parent.
  Ref<LayoutRect> handle;
  Event<float> onValueChanged;

  // 0 at the bottom or left, 1 at the top or right.
  float Value() const { return value_; }
  void SetValue(float value);
  // `share` is how much of the content is in view, 0 to 1.
  void Show(float value, float share);

  void OnDrag(const PointerEvent& event) override;

 private:
  float value_ = 0;
  float share_ = 1;
};

// Moves `content` inside `viewport` by drag, with inertia and an elastic edge, and by wheel. It
// needs a graphic that takes hits, and the viewport a `Mask`. Along an axis that is switched off it
// leaves the content's position to others.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<LayoutRect> content;
  // The view's own rectangle unless a template says otherwise.
  Ref<LayoutRect> viewport;
  Ref<Scrollbar> verticalScrollbar;
  bool horizontal = false;
  bool vertical = true;
  // Raised with the normalized position whenever the content has moved or changed size.
  Event<Vec2> onValueChanged;

  // 0 at the bottom or left, 1 at the top or right; 0 when all of the content is in view.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Axis axis, float position);
  void StopMovement();

  void OnPrepareDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  // Along one axis: how far the view's low edge lies past the content's, and how far it may.
  struct Travel {
    float offset;
    float min;
    float max;

    float Overshoot() const { return offset - std::clamp(offset, min, max); }
  };

  bool Scrolls(Axis axis) const;
  Travel TravelAlong(Axis axis) const;
  void Scroll(Axis axis, float distance);
  void Coast(Axis axis, float seconds);
  void ReportChanges();

  bool dragging_ = false;
  // These two count the offset, in canvas units.
  Vec2 draggedThisFrame_;
  Vec2 velocity_;
  // The content's rectangle, from the view's bottom left corner, and the view's size.
  std::pair<RectF, Vec2> reported_;
};

}  // namespace Jorvane
