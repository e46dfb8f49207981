/*
 * Decides once per drag, as it begins, whether the drag scrolls this view or goes to the handlers
 * above it. `OnBeginDrag` sets `routeToParent`, `OnDrag` and `OnEndDrag` follow it, and
 * `OnEndDrag` clears it last.
 */
#include "ui/layout/scroll_view_ex.h"

#include <cmath>
#include <vector>

namespace Jorvane {

void ScrollViewEx::OnPrepareDrag(const PointerEvent& event) {
  // The direction is not known yet, so the parents and this view both prepare.
  SendToParents(&DragHandler::OnPrepareDrag, event);
  ScrollView::OnPrepareDrag(event);
}

void ScrollViewEx::OnBeginDrag(const PointerEvent& event) {
  const float sideways = std::abs(event.delta.x);
  const float upwards = std::abs(event.delta.y);
  // A view that scrolls only vertically passes on a delta of (8, 3), since 8 > 3. Equal movement
  // stays here.
  routeToParent = (!horizontal && sideways > upwards) || (!vertical && sideways < upwards);
  routeToParent ? SendToParents(&DragHandler::OnBeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollViewEx::OnDrag(const PointerEvent& event) {
  routeToParent ? SendToParents(&DragHandler::OnDrag, event) : ScrollView::OnDrag(event);
}

void ScrollViewEx::OnEndDrag(const PointerEvent& event) {
  routeToParent ? SendToParents(&DragHandler::OnEndDrag, event) : ScrollView::OnEndDrag(event);
  routeToParent = false;
}

void ScrollViewEx::SendToParents(void (DragHandler::*hook)(const PointerEvent&),
                                 const PointerEvent& event) {
  // Gathered first, as a handler may change the tree.
  std::vector<Component*> above;
  for (const SceneObject* parent = Object().Parent(); parent; parent = parent->Parent()) {
    for (const auto& component : parent->Components()) above.push_back(component.get());
  }
  for (Component* component : above) {
    auto* handler = dynamic_cast<DragHandler*>(component);
    // The state is checked just before each call, not when the list was gathered.
    if (handler && component->IsRunning()) (handler->*hook)(event);
  }
}

}  // namespace Jorvane
