/*
 * Works out each rectangle's size and its map to the world from its anchors, pivot, offsets and
 * parent. The setters end in `Change`, which does nothing for an equal value and otherwise brings
 * the tree up to date. Sizes are pushed down to the children at once, while world maps are only
 * forgotten, and rebuilt when somebody asks.
 */
#include "platform/engine/layout_rect.h"

#include "platform/engine/scene_object.h"

namespace Jorvane {

template <typename T>
LayoutRect& LayoutRect::Change(T& field, T value) {
  if (field != value) {
    field = value;
    FollowParent();
    Object().RequestRedraw();
  }
  return *this;
}

LayoutRect& LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
  return Change(anchorMin_, min).Change(anchorMax_, max);
}

LayoutRect& LayoutRect::SetPivot(Vec2 pivot) {
  return Change(pivot_, pivot);
}
LayoutRect& LayoutRect::SetAnchoredPosition(Vec2 position) {
  return Change(anchoredPosition_, position);
}
LayoutRect& LayoutRect::SetSizeDelta(Vec2 delta) {
  return Change(sizeDelta_, delta);
}
LayoutRect& LayoutRect::SetScale(Vec2 scale) {
  return Change(scale_, scale);
}
LayoutRect& LayoutRect::SetRotation(float degrees) {
  return Change(rotation_, degrees);
}
LayoutRect& LayoutRect::SetFlip(float degrees) {
  return Change(flip_, degrees);
}

LayoutRect& LayoutRect::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  return SetAnchors(anchor, anchor).SetPivot(anchor).SetAnchoredPosition(offset).SetSizeDelta(size);
}

LayoutRect& LayoutRect::Fill(Padding insets) {
  return SetAnchors({0, 0}, {1, 1})
      .SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

// For the top edge and a thickness of 40 without insets, both anchors get y = 1, and the offsets
// run from (0, -40) to (0, 0): full width, hanging down from the edge.
LayoutRect& LayoutRect::Dock(Vec2 edge, float thickness, Padding insets) {
  const Axis across = edge.x == Anchor::Center.x ? Axis::Vertical : Axis::Horizontal;
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  anchorMin[across] = anchorMax[across] = edge[across];
  Vec2 min{insets.left, insets.bottom};
  Vec2 max{-insets.right, -insets.top};
  if (edge[across] == 0) {
    max[across] = min[across] + thickness;
  } else {
    min[across] = max[across] - thickness;
  }
  // The pivot goes first, since `SetOffsets` computes the anchored position from it.
  return SetAnchors(anchorMin, anchorMax).SetPivot(edge).SetOffsets(min, max);
}

LayoutRect& LayoutRect::SetOffsets(Vec2 min, Vec2 max) {
  // Offsets (10, 20) and (-10, -20) with a central pivot give a size delta of (-20, -40) and an
  // anchored position of (0, 0).
  return SetSizeDelta(max - min).SetAnchoredPosition(min + (max - min) * pivot_);
}

LayoutRect& LayoutRect::SetSize(Vec2 size) {
  const LayoutRect* parent = ParentRect();
  // The anchors already supply part of the size: in a parent 200 wide, anchors at 0 and 1 need a
  // delta of -50 for a width of 150.
  return SetSizeDelta(parent ? size - parent->size_ * (anchorMax_ - anchorMin_) : size);
}

LayoutRect& LayoutRect::SetWidth(float width) {
  return SetSize({width, size_.y});
}
LayoutRect& LayoutRect::SetHeight(float height) {
  return SetSize({size_.x, height});
}

Vec2 LayoutRect::LocalPosition() const {
  const LayoutRect* parent = ParentRect();
  if (!parent) return anchoredPosition_;
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  // Measured from the parent's pivot, the origin of its coordinates: with a parent 200 wide and a
  // central pivot, an anchor at 1 lies at 200 * (1 - 0.5) = 100.
  return parent->size_ * (anchor - parent->pivot_) + anchoredPosition_;
}

LayoutRect& LayoutRect::SetLocalPosition(Vec2 position) {
  return SetAnchoredPosition(anchoredPosition_ + (position - LocalPosition()));
}

LayoutRect& LayoutRect::SetWorldPosition(Vec2 position) {
  if (position == WorldPosition()) return *this;
  const LayoutRect* parent = ParentRect();
  return SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

float LayoutRect::WorldRotation() const {
  const LayoutRect* parent = ParentRect();
  return rotation_ + (parent ? parent->WorldRotation() : 0);
}

LayoutRect& LayoutRect::SetWorldRotation(float degrees) {
  return SetRotation(rotation_ + (degrees - WorldRotation()));
}

const Affine& LayoutRect::LocalToWorld() const {
  if (!localToWorld_) {
    // The flip is seen as a narrowing: at 60 degrees the width halves, and past 90 it turns
    // negative, which mirrors the object.
    const Vec2 seenScale{scale_.x * std::cos(Radians(flip_)), scale_.y};
    const Affine toParent = Affine::Of(LocalPosition(), rotation_, seenScale);
    const LayoutRect* parent = ParentRect();
    // Asking the parent fills its cache too, so a known map here implies known maps in all
    // ancestors.
    localToWorld_ = parent ? parent->LocalToWorld() * toParent : toParent;
  }
  return *localToWorld_;
}

LayoutRect::Placement LayoutRect::GetPlace() const {
  return {WorldPosition(), WorldRotation(), WorldScale(), size_};
}

// Needs a parent. Under an inherited scale of 2, a world scale of 1 becomes an own scale of 0.5;
// an inherited zero cannot be divided out, so the own scale then stays.
void LayoutRect::SetPlace(const Placement& place) {
  const Vec2 inherited = ParentRect()->WorldScale();
  if (inherited.x != 0 && inherited.y != 0) {
    SetScale({place.scale.x / inherited.x, place.scale.y / inherited.y});
  }
  SetSize(place.size).SetWorldRotation(place.rotation).SetWorldPosition(place.position);
}

// Leaves out the flip, so a half-turned card still reports its full scale.
Vec2 LayoutRect::WorldScale() const {
  const LayoutRect* parent = ParentRect();
  return parent ? scale_ * parent->WorldScale() : scale_;
}

const LayoutRect* LayoutRect::ParentRect() const {
  const SceneObject* parent = Object().Parent();
  return parent ? &parent->Rect() : nullptr;
}

void LayoutRect::FollowParent() {
  ForgetWorldPlace();
  const LayoutRect* parent = ParentRect();
  const Vec2 size = parent ? parent->size_ * (anchorMax_ - anchorMin_) + sizeDelta_ : sizeDelta_;
  // Children's sizes depend on this one alone, so an unchanged size ends the walk. Their maps were
  // already forgotten above.
  if (size == size_) return;
  size_ = size;
  Object().RequestLayout();
  for (const auto& child : Object().Children()) child->Rect().FollowParent();
}

void LayoutRect::ForgetWorldPlace() {
  // Stopping here is right only because an unknown map means that the descendants' maps are
  // unknown too.
  if (!localToWorld_) return;
  localToWorld_.reset();
  for (const auto& child : Object().Children()) child->Rect().ForgetWorldPlace();
}

}  // namespace Jorvane
