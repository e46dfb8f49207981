/*
 * Lists an object's children and works out scroll positions.
 */
#include "core/common/scene_tree.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"

namespace Jorvane {

std::vector<Ref<SceneObject>> Chidrens(const SceneObject& parent) {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : parent.Children()) children.emplace_back(*child);
  return children;
}

Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& instance, const LayoutRect& child) {
  // Positions read before a pending layout would be stale.
  UpdateLayoutNow();
  // With the viewport at (0, 0) and the child at (0, -300), the content goes to (0, 300).
  return -(instance.viewport->LocalPosition() + child.LocalPosition());
}

}  // namespace Jorvane
