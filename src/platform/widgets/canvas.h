#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

namespace Jorvane {

// Only what lies inside a canvas is drawn or hit.
//
// A root canvas, one with no canvas above it, covers the screen and scales its units to pixels.
// Root canvases, and nested ones that override their sorting, are drawn in ascending sorting order
// (in tree order when equal); an overriding canvas also escapes the masks above it.
class Canvas : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : sortingOrder_(sortingOrder) {}

  // Pixels a unit. A nested canvas answers with its root's.
  float ScaleFactor() const;
  void SetScaleFactor(float factor);

  // While one is set, the scale factor is whatever stretches that size over the screen.
  struct ReferenceSize {
    Vec2 size;
    // 0 matches the width and 1 the height.
    float match = 0;
  };
  const std::optional<ReferenceSize>& GetReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(std::optional<ReferenceSize> reference);

  // The order in effect: its own for a root or overriding canvas, else that of the one above.
  int SortingOrder() const;
  void SetSortingOrder(int order);
  bool OverridesSorting() const { return overridesSorting_; }
  void SetOverridesSorting(bool overrides);

  bool IsRoot() const;
  // Sizes a root canvas to the screen. Done as soon as it is created or its scale factor is set.
  void FitToScreen();

 private:
  void OnCreate() override { FitToScreen(); }

  float scaleFactor_ = 1;
  std::optional<ReferenceSize> referenceSize_;
  int sortingOrder_;
  bool overridesSorting_ = false;
};

}  // namespace Jorvane
