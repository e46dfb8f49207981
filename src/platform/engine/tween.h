#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/ease.h"
#include "platform/engine/geometry.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

// A running animation of a scene object. It is linear and on scaled time unless told otherwise,
// goes on while the object is inactive, and ends without completing when the object is destroyed.
// Dropping the handle does not stop it.
//
//   tween::MoveLocal(card, slot, 0.3f).Eased(Ease::OutCubic).OnComplete([this] { NextTurn(); });
class Tween {
 public:
  struct State;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  Tween Eased(Ease ease) const;
  // The start value is read when the delay is over.
  Tween Delayed(float seconds) const;
  Tween Unscaled() const;
  // Runs `count` times from the start, or `count` times there and back.
  Tween Looped(int count = kForever) const;
  Tween PingPong(int count = kForever) const;
  Tween OnComplete(std::function<void()> action) const;
  // For an action that must not outlive `owner`, although the tween may.
  Tween OnComplete(const Tracked& owner, std::function<void()> action) const;

  bool IsRunning() const;
  // Leaves the value where it is, and does not complete.
  void Cancel() const;

 private:
  Tween With(const std::function<void(State&)>& change) const;

  std::weak_ptr<State> state_;
};

namespace tween {

// Calls `step` every frame with the eased progress, from 0 to 1.
Tween Animate(SceneObject& target, float duration, std::function<void(float)> step);

// Passes `set` the values from `from` to `to`: floats, vectors or colours.
template <typename T, typename Set>
Tween Value(SceneObject& target, T from, T to, float duration, Set set) {
  return Animate(target, duration, [=](float t) { set(Lerp(from, to, t)); });
}

// Takes a property of a component from whatever it is when the tween begins to `to`.
template <typename C, typename T, typename Get, typename Set>
Tween Property(C& component, Get get, Set set, T to, float duration) {
  auto step = [owner = Ref(component), from = std::optional<T>(), get, set, to](float t) mutable {
    if (!owner) return;
    if (!from) from = std::invoke(get, *owner);
    std::invoke(set, *owner, Lerp(*from, to, t));
  };
  return Animate(component.Object(), duration, std::move(step));
}

Tween MoveWorld(LayoutRect& rect, Vec2 to, float duration);
Tween MoveLocal(LayoutRect& rect, Vec2 to, float duration);
Tween MoveLocal(LayoutRect& rect, Axis axis, float to, float duration);
Tween MoveAnchored(LayoutRect& rect, Vec2 to, float duration);
Tween MoveAnchored(LayoutRect& rect, Axis axis, float to, float duration);
Tween SizeDelta(LayoutRect& rect, Vec2 to, float duration);
Tween Scale(LayoutRect& rect, float to, float duration);
Tween Rotate(LayoutRect& rect, float toDegrees, float duration);
Tween Flip(LayoutRect& rect, float toDegrees, float duration);

// The tweens of that very object, not of its children.
bool IsTweening(const SceneObject& target);
void CancelAll(const SceneObject& target);

// The frame loop's side.
void Step();

}  // namespace tween
}  // namespace Jorvane
