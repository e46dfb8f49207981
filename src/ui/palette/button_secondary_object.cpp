/*
 * Polls the button each frame and repaints only when its state differs from `interactable_`.
 * `OnCreate` paints once regardless, so `btn` must be set by then.
 */
#include "ui/palette/button_secondary_object.h"

#include "ui/palette/color_components.h"

namespace Jorvane {

void ButtonSecondaryObjectColor::SetInteractable(bool interactable) {
  interactable_ = interactable;
  const Color color = interactable ? normalColorToApply() : disabledColorToApply();
  if (auto* image = Object().Get<Image>()) image->SetColor(color);
  if (auto* label = Object().Get<Label>()) label->SetColor(color);
}

void ButtonSecondaryObjectColor::OnUpdate() {
  if (btn->IsInteractable() != interactable_) SetInteractable(btn->IsInteractable());
}

Color ButtonSecondaryObjectColor::ColorFromPalette() const {
  if (const auto* image = Object().Get<JV_ColorImage>()) return image->GetColor();
  if (const auto* text = Object().Get<JV_ColorTextMesh>()) return text->GetColor();
  // White leaves the custom colour unchanged when multiplied. An image's palette colour is
  // preferred to a label's.
  return kWhite;
}

}  // namespace Jorvane
