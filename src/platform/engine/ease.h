#pragma once

namespace Jorvane {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  OutCubic,
  InQuart,
  OutQuart,
  OutQuint,
  InOutQuint,
  OutCirc,
  InOutSine,
  // Overshoots its target a little.
  OutBack,
  // These two swing about the start, reaching the target at most, and end where they began.
  Punch,
  Shake,
};

// How far along a tween is at time `t`, both from 0 to 1.
float Evaluate(Ease ease, float t);

}  // namespace Jorvane
