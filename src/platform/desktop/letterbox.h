#pragma once

#include <algorithm>
#include <cmath>

#include "platform/engine/geometry.h"

namespace Jorvane::desktop {

// Where a window shows the screen that it stands for, once the user or a tiling window manager has
// given it another size: the whole screen, as large as fits and centred, with bars beside it or
// above and below. The app goes on drawing for the screen it started with and never learns of it.
// Points are in pixels from the top left, on the screen and in the window's drawing area.
class Letterbox {
 public:
  static Letterbox Fit(Vec2 screen, Vec2 window) {
    // A window with no area, as a minimised one may have, draws nothing and is touched nowhere.
    if (screen.x <= 0 || screen.y <= 0 || window.x <= 0 || window.y <= 0) return {};
    const float scale = std::min(window.x / screen.x, window.y / screen.y);
    // On whole pixels, so that the edges of the bars are sharp.
    const Vec2 margin = (window - screen * scale) / 2;
    return {scale, {std::round(margin.x), std::round(margin.y)}, screen};
  }

  float Scale() const { return scale_; }

  Vec2 ToWindow(Vec2 onScreen) const { return offset_ + onScreen * scale_; }
  // Also for a point on a bar, which lies off the screen.
  Vec2 ToScreen(Vec2 inWindow) const { return (inWindow - offset_) / scale_; }
  // Whether the point of the window shows the screen rather than a bar.
  bool Shows(Vec2 inWindow) const {
    const Vec2 onScreen = ToScreen(inWindow);
    return onScreen.x >= 0 && onScreen.y >= 0 && onScreen.x < screen_.x && onScreen.y < screen_.y;
  }

 private:
  Letterbox() = default;
  Letterbox(float scale, Vec2 offset, Vec2 screen)
      : scale_(scale), offset_(offset), screen_(screen) {}

  float scale_ = 1;
  Vec2 offset_;
  Vec2 screen_;
};

}  // namespace Jorvane::desktop
