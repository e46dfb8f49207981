#pragma once

#include "platform/engine/layout_rect.h"

// Opening and closing a panel between two stored states.

namespace Jorvane {

class TweenPosition : public Component {
 public:
  float duration = 0;
  // Local positions: `fromPosition` is the open one.
  Vec2 toPosition;
  Vec2 fromPosition;

  void Move(bool open);
};

class TweenRectSize : public Component {
 public:
  float duration = 0;
  // Size deltas: `toSize` is the open one. A negative side becomes the rectangle's at the next
  // move.
  Vec2 toSize;
  Vec2 fromSize;
  // The object's own unless a template says otherwise.
  Ref<LayoutRect> rect;

  void Move(bool open);
};

}  // namespace Jorvane
