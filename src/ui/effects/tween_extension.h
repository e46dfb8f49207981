#pragma once

#include "platform/widgets/label.h"
#include "platform/widgets/widget_tweens.h"

// Tweens of a text. They start from the colour that it has when they are called, even if delayed.
namespace Jorvane::TweenExtension {

inline Tween TweenTextColor(Label& text, Color to, float time) {
  return tween::Value(text.Object(), text.GetColor(), to, time, [label = Ref(text)](Color color) {
    if (label) label->SetColor(color);
  });
}

inline Tween TweenAlphaText(Label& text, float to, float time) {
  return TweenTextColor(text, text.GetColor().WithAlpha(to), time);
}

}  // namespace Jorvane::TweenExtension
