#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Jorvane {

// Points of a rectangle, as fractions of its size: for anchors, pivots and alignments.
namespace Anchor {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace Anchor

// Where an object is. Every scene object has one, at first 100 by 100 in its parent's centre.
//
// The two anchors mark a rectangle inside the parent. The size is that rectangle's plus the size
// delta, and the pivot lies at the anchored position from the same point of that rectangle. The
// object's own coordinates have their origin at the pivot, about which it turns and scales.
class LayoutRect final : public Component {
 public:
  explicit LayoutRect(Vec2 size) : sizeDelta_(size), size_(size) {}

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  LayoutRect& SetAnchors(Vec2 min, Vec2 max);
  LayoutRect& SetPivot(Vec2 pivot);
  LayoutRect& SetAnchoredPosition(Vec2 position);
  LayoutRect& SetSizeDelta(Vec2 delta);

  // The usual ways to place something, each in one call.
  // A fixed size, with its `anchor` point at `offset` from the parent's.
  LayoutRect& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // The whole parent, less `insets`.
  LayoutRect& Fill(Padding insets = {});
  // A band along the parent's `Anchor::Top`, `Bottom`, `Left` or `Right` edge.
  LayoutRect& Dock(Vec2 edge, float thickness, Padding insets = {});

  // The distances of the bottom left and the top right corner from their anchors.
  Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  Vec2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  LayoutRect& SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const { return size_; }
  float Width() const { return size_.x; }
  float Height() const { return size_.y; }
  // These keep the anchors.
  LayoutRect& SetSize(Vec2 size);
  LayoutRect& SetWidth(float width);
  LayoutRect& SetHeight(float height);

  // The pivot, in the parent's coordinates and in the world's.
  Vec2 LocalPosition() const;
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  LayoutRect& SetLocalPosition(Vec2 position);
  LayoutRect& SetWorldPosition(Vec2 position);

  Vec2 Scale() const { return scale_; }
  LayoutRect& SetScale(Vec2 scale);
  LayoutRect& SetScale(float scale) { return SetScale({scale, scale}); }

  // About the axis that faces the viewer.
  float Rotation() const { return rotation_; }
  float WorldRotation() const;
  LayoutRect& SetRotation(float degrees);
  LayoutRect& SetWorldRotation(float degrees);
  // About the object's own up axis, as a card is turned over: at 90 it is seen edge on.
  float Flip() const { return flip_; }
  LayoutRect& SetFlip(float degrees);

  // The rectangle in its own coordinates, and the upright box around it on screen.
  RectF LocalRect() const { return RectF::Between(-size_ * pivot_, size_ - size_ * pivot_); }
  RectF WorldBounds() const { return LocalToWorld().Bounds(LocalRect()); }
  const Affine& LocalToWorld() const;
  Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld()(localPoint); }
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse()(worldPoint); }

 private:
  friend class SceneObject;

  struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale;
    Vec2 size;
  };

  Placement GetPlace() const;
  void SetPlace(const Placement& place);
  Vec2 WorldScale() const;
  const LayoutRect* ParentRect() const;
  void FollowParent();
  void ForgetWorldPlace();
  template <typename T>
  LayoutRect& Change(T& field, T value);

  Vec2 anchorMin_ = Anchor::Center;
  Vec2 anchorMax_ = Anchor::Center;
  Vec2 pivot_ = Anchor::Center;
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  float flip_ = 0;

  Vec2 size_;
  // When it is unknown here, it is unknown in all descendants.
  mutable std::optional<Affine> localToWorld_;
};

}  // namespace Jorvane
