#pragma once

#include "platform/widgets/scroll_view.h"

namespace Jorvane {

// A scroll view that leaves a drag across its own direction to the objects above it: a list inside
// a pager, or a strip inside a list.
class ScrollViewEx : public ScrollView {
 public:
  void OnPrepareDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void SendToParents(void (DragHandler::*hook)(const PointerEvent&), const PointerEvent& event);

  bool routeToParent = false;
};

}  // namespace Jorvane
