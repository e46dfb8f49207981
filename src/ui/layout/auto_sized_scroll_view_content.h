#pragma once

#include <vector>

#include "platform/engine/task.h"
#include "platform/widgets/layout.h"

namespace Jorvane {

// The content of a list that spreads its rows over the view when they fit, and scrolls when they do
// not: a frame after it starts, it switches the `SizeFitter` of its object on or off, once.
class AutoSizedScrollViewContent : public Component {
 public:
  // Puts a spacer after every row that is there at the start.
  bool splitChildrens = false;
  bool flexibleSplit = false;
  float splitterPreferedHeight = 0;

  void RegisterChild(LayoutRect& child);
  // The rows, in sibling order.
  const std::vector<Ref<SceneObject>>& childrens() const { return rows_; }

  bool ContentSizeFitterEnabled() const;
  void SetContentSizeFitterEnabled(bool enabled);

 protected:
  void OnStart() override;

 private:
  void AddSpacers();
  Task<> ResizeNextFrame();

  std::vector<Ref<SceneObject>> rows_;
};

}  // namespace Jorvane
