/*
 * Finds the scale and drawing order of a canvas by asking upwards: a nested canvas passes the
 * question to the one above until a root, or for sorting an overriding canvas, answers. Changes of
 * scale end in `FitToScreen`, which acts on roots alone.
 */
#include "platform/widgets/canvas.h"

#include <cmath>
#include <utility>

#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Jorvane {
namespace {

const Canvas* CanvasAbove(const Canvas& canvas) {
  const SceneObject* parent = canvas.Object().Parent();
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

}  // namespace

float Canvas::ScaleFactor() const {
  const Canvas* above = CanvasAbove(*this);
  return above ? above->ScaleFactor() : scaleFactor_;
}

void Canvas::SetScaleFactor(float factor) {
  // `FitToScreen` divides by the factor, so zero and negative values are ignored.
  if (factor > 0) scaleFactor_ = factor;
  FitToScreen();
}

void Canvas::SetReferenceSize(std::optional<ReferenceSize> reference) {
  referenceSize_ = reference;
  FitToScreen();
}

int Canvas::SortingOrder() const {
  const Canvas* above = overridesSorting_ ? nullptr : CanvasAbove(*this);
  return above ? above->SortingOrder() : sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
  if (std::exchange(sortingOrder_, order) != order) Object().RequestRedraw();
}

void Canvas::SetOverridesSorting(bool overrides) {
  if (std::exchange(overridesSorting_, overrides) != overrides) Object().RequestRedraw();
}

bool Canvas::IsRoot() const {
  return !CanvasAbove(*this);
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  if (referenceSize_) {
    const auto [size, match] = *referenceSize_;
    // On a 1600 by 900 screen with a reference of 800 by 600 the ratios are 2 and 1.5: match 0
    // gives 2, match 1 gives 1.5, and 0.5 gives about 1.73.
    scaleFactor_ =
        std::pow(Screen::Size().x / size.x, 1 - match) * std::pow(Screen::Size().y / size.y, match);
  }
  Rect()
      .SetAnchors(Anchor::Center, Anchor::Center)
      .SetPivot(Anchor::Center)
      .SetSizeDelta(Screen::Size() / scaleFactor_)
      .SetScale(scaleFactor_)
      .SetWorldPosition(Screen::Size() / 2);
}

}  // namespace Jorvane
