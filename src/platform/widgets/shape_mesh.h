#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/painter.h"

namespace Jorvane {

// Draws `shape` into `rect` as plain triangles. Its edges fade out over one pixel, and lie on the
// pixel grid while it is upright, so it is both smooth and sharp.
void PaintShape(Painter& painter, RectF rect, const Shape& shape, Color color);

}  // namespace Jorvane
