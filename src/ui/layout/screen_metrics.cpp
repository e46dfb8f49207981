/*
 * Keeps one shared rectangle, the top bar's, and reads its height anew on each call. The pixel
 * height is that height times the canvas scale, so 60 points at scale 2 give 120.
 */
#include "ui/layout/screen_metrics.h"

#include "platform/engine/scene_object.h"
#include "platform/widgets/canvas.h"

namespace Jorvane::Common {
namespace {

Ref<LayoutRect> topMenu;

}  // namespace

float GetParentCanvasScaleFactor(const LayoutRect& rectT) {
  const Canvas* canvas = rectT.Object().GetInParents<Canvas>();
  return canvas ? canvas->ScaleFactor() : 1;
}

void SetTopMenu(Ref<LayoutRect> bar) {
  topMenu = std::move(bar);
}

float GetTopMenuHeightInPoints() {
  return topMenu ? topMenu->Height() : 0;
}

float GetTopMenuHeightInPixels() {
  return topMenu ? topMenu->Height() * GetParentCanvasScaleFactor(*topMenu) : 0;
}

}  // namespace Jorvane::Common
