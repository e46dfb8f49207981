#pragma once

#include "platform/engine/texture.h"
#include "platform/widgets/painter.h"

namespace Jorvane {

// Stretches `part` of the sprite, in fractions of it from its bottom left, over `rect`. The edges
// are smooth however it is turned.
void PaintSprite(Painter& painter, RectF rect, const Sprite& sprite, Color color,
                 RectF part = {0, 0, 1, 1});

// Nine slices. Borders that do not fit shrink in proportion.
void PaintSlicedSprite(Painter& painter, RectF rect, const Sprite& sprite, Color color);

}  // namespace Jorvane
