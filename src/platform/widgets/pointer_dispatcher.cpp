/*
 * Follows one finger from press to release and calls the handlers concerned. Press chooses the
 * targets, Follow turns enough movement into a drag, and Release ends the touch and resets all
 * state. Targets are held as Refs and their running handlers are looked up again for each call,
 * because the previous call may have removed them. Wheel turns use none of this state and climb
 * from the topmost object until one takes them.
 */
#include "platform/widgets/pointer_dispatcher.h"

#include <utility>

#include "platform/engine/engine_log.h"
#include "platform/engine/screen.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/ui_system.h"

namespace Jorvane {
namespace {

// A twentieth of an inch.
float DragThreshold() {
  // At 320 dots an inch this is 16. Screens that report less than 160, or nothing, get 8.
  return std::max(Screen::Dpi(), 160.f) / 20;
}

// Returns a list of its own, so a handler may change the object's components while the list is
// being walked.
template <typename Handler>
std::vector<Component*> HandlersOf(const SceneObject& object) {
  std::vector<Component*> handlers;
  for (const auto& component : object.Components()) {
    if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) {
      handlers.push_back(component.get());
    }
  }
  return handlers;
}

template <typename Handler>
SceneObject* NearestWith(SceneObject* object) {
  while (object && HandlersOf<Handler>(*object).empty()) object = object->Parent();
  return object;
}

// A hit inside a group that takes no input is caught there, and goes to nobody.
SceneObject* Reachable(SceneObject* hit) {
  return hit && InputReaches(*hit) ? hit : nullptr;
}

SceneObject* TopmostAt(Vec2 worldPoint) {
  const auto hits = HitTest(worldPoint);
  return hits.empty() ? nullptr : Reachable(hits.front());
}

// What a handler destroys has stopped running, and its memory lasts until the end of the frame.
template <typename Handler, typename Call>
void ForEachHandler(const Ref<SceneObject>& object, Call call) {
  if (!object) return;
  for (Component* component : HandlersOf<Handler>(*object)) {
    // Asked again because an earlier handler in the list may have stopped this one.
    if (component->IsRunning()) RunGuarded([&] { call(dynamic_cast<Handler&>(*component)); });
  }
}

template <typename Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  ForEachHandler<Handler>(object, [&](Handler& handler) { (handler.*hook)(event); });
}

}  // namespace

SceneObject* PressTargetAt(Vec2 worldPoint) {
  return PressTargetOf(TopmostAt(worldPoint));
}

SceneObject* PressTargetOf(SceneObject* hit) {
  return NearestWith<PressHandler>(Reachable(hit));
}

void PointerDispatcher::Deliver(const TouchInput& touch) {
  using enum TouchInput::Phase;
  if (touch.phase == Down) {
    // The same finger cannot come down twice, unless its release was lost.
    if (finger_ == touch.finger) Release(false);
    if (!finger_) Press(touch);
  } else if (finger_ == touch.finger) {
    // A lift may bring a new position too, so the last stretch is followed before the release. A
    // cancelled touch moves nothing, and its release brings neither click nor drop.
    if (touch.phase != Cancel) Follow(touch.position);
    if (touch.phase != Move) Release(touch.phase == Up);
  }
}

void PointerDispatcher::Deliver(const WheelInput& wheel) {
  bool taken = false;
  for (auto* object = TopmostAt(wheel.position); object && !taken; object = object->Parent()) {
    // All wheel handlers of one object get the turn, even after one has taken it; only the climb
    // to the parent stops.
    ForEachHandler<WheelHandler>(object,
                                 [&](auto& handler) { taken |= handler.OnWheel(wheel.notches); });
  }
}

void PointerDispatcher::Press(const TouchInput& touch) {
  finger_ = touch.finger;
  event_ = {.position = touch.position, .pressPosition = touch.position};
  // Both targets come from this one hit, found before any handler runs and can change the scene.
  // They may differ, as with a button inside a list.
  SceneObject* hit = TopmostAt(touch.position);
  pressed_ = NearestWith<PressHandler>(hit);
  draggable_ = NearestWith<DragHandler>(hit);
  Send(pressed_, &PressHandler::OnPointerDown, event_);
  Send(draggable_, &DragHandler::OnPrepareDrag, event_);
}

void PointerDispatcher::Follow(Vec2 position) {
  if (position == event_.position) return;
  event_.delta = position - std::exchange(event_.position, position);
  // Measured straight from the press, so a finger that wanders and returns does not start a drag
  // by the length of its path.
  if (!dragging_ && draggable_ && (position - event_.pressPosition).Length() >= DragThreshold()) {
    BeginDrag();
  }
  // The first drag follows the begin-drag at once, and carries only the latest step.
  if (dragging_) Send(draggable_, &DragHandler::OnDrag, event_);
}

void PointerDispatcher::BeginDrag() {
  // The handlers may have been disabled since the press. The drag then stays unstarted, and the
  // next movement tries again.
  if (HandlersOf<DragHandler>(*draggable_).empty()) return;
  dragging_ = true;
  event_.dragged = draggable_;
  // Forgetting the pressed object here keeps Release from sending it a second up, or a click. An
  // object that is both pressed and dragged gets its up at the release.
  if (pressed_ != draggable_) Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, event_);

  PointerEvent begin = event_;
  begin.delta = begin.position - begin.pressPosition;
  Send(draggable_, &DragHandler::OnBeginDrag, begin);
}

void PointerDispatcher::Release(bool completed) {
  // Found before the release is shown, which may move the control from under the finger.
  const Ref<SceneObject> hit = completed ? TopmostAt(event_.position) : nullptr;
  event_.delta = {};
  Send(pressed_, &PressHandler::OnPointerUp, event_);
  if (dragging_) {
    // No drop follows if the dragged object is gone or the touch was cancelled, but a dragged
    // object that still exists gets its end-drag either way.
    if (draggable_) Send(NearestWith<DropHandler>(hit.Get()), &DropHandler::OnDrop, event_);
    Send(draggable_, &DragHandler::OnEndDrag, event_);
  } else if (pressed_ == NearestWith<PressHandler>(hit.Get())) {
    // A cancelled touch has no hit, so it can't match a pressed object.
    Send(pressed_, &PressHandler::OnPointerClick, event_);
  }
  *this = {};
}

}  // namespace Jorvane
