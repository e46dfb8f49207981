#pragma once

#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/scene_object.h"

// How a finger reaches a component. The topmost graphic that takes hits is found; the event goes to
// the running handlers of the nearest object at or above it that has any of that kind.
//
// A touch is: down, prepare-drag; then, once it has travelled, begin-drag and drags; then up; then
// a click (if it ends on the object it began on, and nothing was dragged) or a drop; then end-drag.

namespace Jorvane {

// Positions are world coordinates.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  // Since the previous event; for begin-drag, since the press.
  Vec2 delta;
  // The object that is being dragged, if any.
  Ref<SceneObject> dragged;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when the touch turns into the drag of another object, such as the list around a button.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnPrepareDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class DropHandler {
 public:
  virtual void OnDrop(const PointerEvent& event) = 0;

 protected:
  ~DropHandler() = default;
};

class WheelHandler {
 public:
  // Returns false to leave the turn to a handler further up.
  virtual bool OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// Every object with a graphic that takes hits at that point, topmost first.
std::vector<SceneObject*> HitTest(Vec2 worldPoint);

// Reports clicks on its object's graphic, and shows nothing of them: a backdrop, a secret spot.
class ClickArea : public Component, public PressHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override { onClick.Raise(); }
};

}  // namespace Jorvane
