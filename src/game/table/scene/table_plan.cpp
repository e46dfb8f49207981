/*
 * Turns the plan's spots into anchors and offsets, and scales the stage to the room that its
 * parent gives.
 */
#include "game/table/scene/table_plan.h"

namespace Spades {

using namespace Jorvane;

SceneObject& Put(SceneObject& object, Spot spot, Vec2 size) {
  // The offset takes back what the anchor adds on the smallest table: for `kHand`, 53.4 - 1.4
  // gives 52.
  const Vec2 anchor{spot.share, spot.rise};
  object.Rect()
      .SetAnchors(anchor, anchor)
      .SetPivot(Anchor::Center)
      .SetSizeDelta(size)
      .SetAnchoredPosition({spot.x, spot.y - spot.rise * kSmallestTable.y});
  return object;
}

SceneObject& PutBand(SceneObject& object, Spot spot, float height, float sideMargin) {
  Put(object, spot, {-2 * sideMargin, height}).Rect().SetAnchors({0, spot.rise}, {1, spot.rise});
  return object;
}

void TableStage::Fit() {
  // A table is not magnified until it is a little less crowded than the smallest.
  constexpr float kRoomyHeight = 590;
  const Vec2 room = Object().Parent()->Rect().Size();
  // A room 400 wide and 800 high allows 1.36 by height but 1.11 by width, and the smaller wins.
  const float byHeight = std::max(std::min(1.f, room.y / kSmallestTable.y), room.y / kRoomyHeight);
  const float scale = std::min(room.x / kSmallestTable.x, byHeight);
  // A room without size is skipped, which also avoids dividing by zero.
  if (scale > 0) Rect().SetScale(scale).SetSizeDelta(room / scale);
}

}  // namespace Spades
