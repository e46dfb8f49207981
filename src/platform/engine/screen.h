#pragma once

#include "platform/engine/geometry.h"

namespace Jorvane {

struct ScreenInfo {
  int width = 0;
  int height = 0;
  float dpi = 160;
  // The bands that a notch or the system's own bars cover, in pixels.
  Padding unsafeInsets;
};

// The screen, in pixels, with its origin at the bottom left. These are the world's coordinates.
namespace Screen {

int Width();
int Height();
Vec2 Size();
float Dpi();
RectF SafeArea();

void Set(const ScreenInfo& info);

// Something visible has changed. A frame in which nobody says so is not drawn.
void RequestRedraw();
bool TakeRedrawRequest();

}  // namespace Screen
}  // namespace Jorvane
