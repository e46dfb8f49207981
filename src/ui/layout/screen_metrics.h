#pragma once

#include "platform/engine/layout_rect.h"

namespace Jorvane::Common {

// Of the nearest canvas at or above the rectangle; 1 when there is none.
float GetParentCanvasScaleFactor(const LayoutRect& rectT);

// The top bar hands in its rectangle. While there is no bar, its height is 0.
void SetTopMenu(Ref<LayoutRect> bar);
float GetTopMenuHeightInPoints();
float GetTopMenuHeightInPixels();

}  // namespace Jorvane::Common
