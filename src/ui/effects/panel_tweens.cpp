/*
 * Each move picks one of two stored states by `open` and starts a single tween towards it, without
 * waiting for the end.
 */
#include "ui/effects/panel_tweens.h"

#include "platform/engine/tween.h"

namespace Jorvane {

void TweenPosition::Move(bool open) {
  tween::MoveLocal(Rect(), open ? fromPosition : toPosition, duration).Eased(Ease::InOutQuint);
}

void TweenRectSize::Move(bool open) {
  if (!rect) rect = Rect();
  // The measured side is written back, so later moves reuse it unless it is itself negative.
  for (Vec2* size : {&toSize, &fromSize}) {
    if (size->x < 0) size->x = rect->SizeDelta().x;
    if (size->y < 0) size->y = rect->SizeDelta().y;
  }
  tween::SizeDelta(*rect, open ? toSize : fromSize, duration).Eased(Ease::InOutQuint);
}

}  // namespace Jorvane
