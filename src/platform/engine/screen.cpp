/*
 * Keeps the current screen measures and one redraw flag, which `RequestRedraw` raises and
 * `TakeRedrawRequest` reads and lowers.
 */
#include "platform/engine/screen.h"

#include <utility>

namespace Jorvane::Screen {
namespace {

ScreenInfo screen;
// Starts raised, so that the first take reports a redraw without anyone asking.
bool redrawRequested = true;

}  // namespace

int Width() {
  return screen.width;
}
int Height() {
  return screen.height;
}
Vec2 Size() {
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}
float Dpi() {
  return screen.dpi;
}
RectF SafeArea() {
  return RectF::Between({}, Size()).Inset(screen.unsafeInsets);
}

void Set(const ScreenInfo& info) {
  screen = info;
  RequestRedraw();
}

void RequestRedraw() {
  redrawRequested = true;
}
bool TakeRedrawRequest() {
  return std::exchange(redrawRequested, false);
}

}  // namespace Jorvane::Screen
