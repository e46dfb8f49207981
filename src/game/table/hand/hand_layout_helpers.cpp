/*
 * Narrows the hand's area to fit its parent, and turns cards by the bearing of a point as seen
 * from them.
 */
#include "game/table/hand/hand_layout_helpers.h"

#include "platform/engine/scene_object.h"

namespace Spades {

using namespace Jorvane;

namespace {

// Anticlockwise from the object's own x axis.
float Bearing(const LayoutRect& from, const LayoutRect& to) {
  // Measured in the object's own frame, which is why LookAtPoint and ReturnQuaternion set the
  // rotation to 0 first. A point straight above has a bearing of 90, so LookAt2D leaves the card
  // upright at 0 and ReturnQuaternion gives 180.
  const Vec2 direction = from.ToLocal(to.WorldPosition());
  return std::atan2(direction.y, direction.x) / Radians(1);
}

}  // namespace

void SetPlayerHandAreaSize::InitializeSize() {
  const float limit = Object().Parent()->Rect().Width() / 2 + Rect().AnchoredPosition().x - offsetX;
  if (Rect().Width() > limit) Rect().SetWidth(limit);
}

void UIRotateCardsTowardsPoint::LookAtPoint(LayoutRect& targetCard) const {
  LookAt2D(targetCard.SetWorldRotation(0), *targetPointToRotate);
}

void UIRotateCardsTowardsPoint::LookAt2D(LayoutRect& rotateObject, const LayoutRect& targetPoint) {
  rotateObject.SetWorldRotation(Bearing(rotateObject, targetPoint) - 90);
}

float UIRotateCardsTowardsPoint::ReturnQuaternion(LayoutRect& targetCard) const {
  return Bearing(targetCard.SetWorldRotation(0), *targetPointToRotate) + 90;
}

}  // namespace Spades
