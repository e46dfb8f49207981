/*
 * Stores a graphic's colour and state tint, asking for a redraw only when the new value differs.
 */
#include "platform/widgets/graphic.h"

#include <utility>

#include "platform/engine/scene_object.h"

namespace Jorvane {

void Graphic::SetColor(Color color) {
  if (std::exchange(color_, color) != color) Object().RequestRedraw();
}

void Graphic::SetStateTint(Color tint) {
  if (std::exchange(stateTint_, tint) != tint) Object().RequestRedraw();
}

}  // namespace Jorvane
