/*
 * Builds tweens that run a widget's alpha or color to a target value over a duration. Each pairs a
 * getter with its setter, and the caller starts from the returned `Tween`.
 */
#pragma once

#include "platform/engine/tween.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/graphic.h"

namespace Jorvane::tween {

inline Tween Fade(FadeGroup& group, float toAlpha, float duration) {
  return Property(group, &FadeGroup::Alpha, &FadeGroup::SetAlpha, toAlpha, duration);
}

inline Tween Fade(Graphic& graphic, float toAlpha, float duration) {
  return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, toAlpha, duration);
}

inline Tween Tint(Graphic& graphic, Color to, float duration) {
  return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

}  // namespace Jorvane::tween
