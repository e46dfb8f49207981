#pragma once

#include "platform/engine/scene_object.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/layout.h"

// Components that keep a size in step with something else, from frame to frame.

namespace Jorvane {

// Sizes the cells of the `GridLayout` on its object to the grid's width.
class GridLayoutAdaptCellSize : public Component {
 public:
  // A cell's height over its width.
  float widthHeightRatio = 1;

  GridLayout& gridLayout() const { return Object().Require<GridLayout>(); }
  // Allows for one gap between columns, however many there are.
  void AdaptCellSizes();

 protected:
  void OnStart() override { AdaptCellSizes(); }
  void OnUpdate() override;

 private:
  struct Inputs {
    RectF rect;
    Padding padding;
    Vec2 spacing;
    float ratio = 0;

    friend bool operator==(const Inputs&, const Inputs&) = default;
  };

  Inputs CurrentInputs() const;

  Inputs adaptedTo_;
};

// Keeps its object's bottom edge the same physical distance above its anchor on every screen, while
// `myCanvas` is stretched from a reference size.
class SetSizeRelativeToPhysicalSize : public Component {
 public:
  Ref<Canvas> myCanvas;

 protected:
  void OnUpdate() override;
};

// Has the `LayoutElement` on its object ask to be as wide as the object is high.
class LayoutElementFollowHeight : public Component {
 protected:
  void OnCreate() override { le = Object().Require<LayoutElement>(); }
  void OnUpdate() override;

 private:
  Ref<LayoutElement> le;
};

namespace LayoutRectHelper {

// Null for null.
LayoutRect* Rect(const SceneObject* object);
LayoutRect* Rect(const Component* component);

}  // namespace LayoutRectHelper
}  // namespace Jorvane
