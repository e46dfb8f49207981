/*
 * Turns the screen's safe rectangle, in pixels, into anchors for its object. `Refresh` applies it
 * again when the rectangle, the screen size or a flag differs from the last time, and the banner
 * and top menu are taken off afterwards.
 */
#include "ui/layout/safe_area.h"

#include "core/log/debug.h"
#include "core/screen/display.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "ui/layout/screen_metrics.h"

namespace Jorvane {

RectF SafeArea::GetSafeArea() {
  return Screen::SafeArea();
}

void SafeArea::Refresh() {
  const RectF r = GetSafeArea();
  if (r != LastSafeArea || Screen::Size() != LastScreenSize || Flags() != lastFlags_) {
    ApplySafeArea(r);
  }
}

void SafeArea::ApplySafeArea(RectF r) {
  const Vec2 screen = Screen::Size();
  // Keeps the rectangle as it came in, before the flags alter it. `Refresh` compares it with the
  // raw one, and would otherwise apply it every frame.
  LastSafeArea = r;
  LastScreenSize = screen;
  lastFlags_ = Flags();
  // The size is divided by below.
  if (screen.x <= 0 || screen.y <= 0) return;

  if (!ConformX) r = {0, r.y, screen.x, r.height};
  if (!ConformY) r = {r.x, 0, r.width, screen.y};
  if (ConformBanner) r = r.Inset({.bottom = Common::GetBannerExpectedHeightInPixels()});
  if (ConformTopMenu) r = r.Inset({.top = TopMenuHeight()});
  // Anchors are fractions of the parent: on a height of 2000, a safe part from 100 to 1900 gives
  // 0.05 and 0.95.
  Rect().SetAnchors({r.x / screen.x, r.y / screen.y}, {r.Max().x / screen.x, r.Max().y / screen.y});

  if (Logging) {
    Debug::LogFormat(
        "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
        Object().Name(), r.x, r.y, r.width, r.height, Screen::Width(), Screen::Height());
  }
}

void SafeArea::OnCreate() {
  if (IsEnabled()) Refresh();
}

// The top bar may have been built, or sized, since this was created.
void SafeArea::OnStart() {
  // `Refresh` does not look at the menu's height, so it would miss a change in that alone.
  ConformTopMenu ? ApplySafeArea(GetSafeArea()) : Refresh();
}

float SafeArea::TopMenuHeight() const {
  constexpr float kUsualHeight = 44;
  const float height = Common::GetTopMenuHeightInPixels();
  // A height of 0 counts as not known yet. The usual 44 is in points, hence the factor: 132 pixels
  // at 3.
  return height != 0 ? height : kUsualHeight * Common::GetParentCanvasScaleFactor(Rect());
}

}  // namespace Jorvane
