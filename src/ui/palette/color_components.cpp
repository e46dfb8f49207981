/*
 * Writes the palette colour to the referenced widget, if there is one; a label keeps its current
 * alpha.
 */
#include "ui/palette/color_components.h"

namespace Jorvane {

void JV_ColorImage::ApplyColor() {
  if (Image* image = referenceComponent()) image->SetColor(GetColor());
}

void JV_ColorTextMesh::ApplyColor() {
  if (Label* label = referenceComponent()) label->SetColor(GetColor().WithAlpha(label->Alpha()));
}

}  // namespace Jorvane
