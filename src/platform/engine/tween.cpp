/*
 * Animates scene objects through one shared list of states, which `Step` advances once a frame and
 * then prunes. The functions that move, scale or turn a rect wrap a getter and a setter into a
 * step function, and `Animate` appends a state for it. The caller's handle holds only a weak
 * pointer, so dropping it changes nothing, and the chained setters write straight into the state
 * that it points to. Completing, cancelling, failing and losing the target all end a tween, but it
 * is only `Step` that takes it off the list.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"

namespace Jorvane {

struct Tween::State {
  Ref<SceneObject> target;
  double duration;
  std::function<void(float)> step;
  std::function<void()> onComplete;
  Ease ease = Ease::Linear;
  bool unscaled = false;
  bool pingPong = false;
  int loops = 1;
  // Negative while the delay lasts.
  double elapsed = 0;
  bool over = false;

  bool IsRunning() const { return !over && target; }

  void Advance() {
    // Frame times add up with rounding errors, so a sum that falls short of the end by a millionth
    // of a second counts as having reached it, rather than costing one more frame.
    constexpr double kRoundingSlack = 1e-6;
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    elapsed += delta;
    // While no time passes, even a tween of zero duration waits. `step` is not called during the
    // delay either, which is what lets `Property` read its start value late.
    if (delta == 0 || elapsed < 0) return;

    const double period = pingPong ? 2 * duration : duration;
    // A period of zero completes at once, even when looped for ever, and so never reaches the
    // `fmod` below. With a duration of 0.5, ping-pong and 2 loops, the end comes at 1 * 2 = 2
    // seconds.
    if (period <= 0 || (loops != kForever && elapsed + kRoundingSlack >= period * loops)) {
      return Complete();
    }
    // On the way back the phase lies between 1 and 2 and is folded over: with a duration of 0.5,
    // 0.8 seconds give 0.8 / 0.5 = 1.6, and so a progress of 0.4 before easing.
    const double phase = std::fmod(elapsed, period) / duration;
    step(Evaluate(ease, static_cast<float>(phase > 1 ? 2 - phase : phase)));
  }

  // `over` is set first, so that the callbacks already find the tween ended. The last step ignores
  // any overshoot and lands on the end itself, which for ping-pong is the start value, and
  // `onComplete` runs after it.
  void Complete() {
    over = true;
    step(Evaluate(ease, pingPong ? 0 : 1));
    if (onComplete) onComplete();
  }
};

namespace {

// In order of creation, so where two tweens set the same property, the newer one has the last word
// in each frame.
std::vector<std::shared_ptr<Tween::State>> tweens;

// Moves along one axis of a position, leaving the other to whoever else changes it.
Tween MoveAlong(LayoutRect& rect, Vec2 (LayoutRect::*get)() const,
                LayoutRect& (LayoutRect::*set)(Vec2), Axis axis, float to, float duration) {
  const auto getOne = [=](const LayoutRect& r) { return (r.*get)()[axis]; };
  const auto setOne = [=](LayoutRect& r, float value) {
    // Read afresh at every step: a position captured at the start would undo what a second tween
    // does to the other axis.
    Vec2 position = (r.*get)();
    position[axis] = value;
    (r.*set)(position);
  };
  return tween::Property(rect, getOne, setOne, to, duration);
}

}  // namespace

// Does nothing when the state is gone, so a handle may outlive its tween or be empty. The copy
// returned points at the same state.
Tween Tween::With(const std::function<void(State&)>& change) const {
  if (const auto state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return With([&](State& state) { state.ease = ease; });
}

// The delay is a clock that starts below zero, and the frame that crosses zero carries its surplus
// into the animation: from -0.1, a frame of 0.3 leaves 0.2 elapsed.
Tween Tween::Delayed(float seconds) const {
  return With([&](State& state) { state.elapsed = seconds > 0 ? -seconds : 0; });
}

Tween Tween::Unscaled() const {
  return With([](State& state) { state.unscaled = true; });
}

// Apart from `kForever`, a count of zero or less completes at the first step after the delay.
Tween Tween::Looped(int count) const {
  return With([&](State& state) { state.loops = count; });
}

Tween Tween::PingPong(int count) const {
  return Looped(count).With([](State& state) { state.pingPong = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return With([&](State& state) { state.onComplete = std::move(action); });
}

// Captures the owner's `Life`, which can still be asked once the owner is gone. The tween
// completes either way; only the action is skipped.
Tween Tween::OnComplete(const Tracked& owner, std::function<void()> action) const {
  return OnComplete([life = owner.GetLife(), action = std::move(action)] {
    if (life->alive && action) action();
  });
}

bool Tween::IsRunning() const {
  const auto state = state_.lock();
  return state && state->IsRunning();
}

// Only marks the state, so a callback may cancel while `Step` is walking the list.
void Tween::Cancel() const {
  With([](State& state) { state.over = true; });
}

namespace tween {

// A negative duration becomes 0. The braces fill the first three fields of `State` by position, so
// their order there matters.
Tween Animate(SceneObject& target, float duration, std::function<void(float)> step) {
  Tween::State state{target, duration > 0 ? duration : 0, std::move(step)};
  return Tween(tweens.emplace_back(std::make_shared<Tween::State>(std::move(state))));
}

Tween MoveWorld(LayoutRect& rect, Vec2 to, float duration) {
  return Property(rect, &LayoutRect::WorldPosition, &LayoutRect::SetWorldPosition, to, duration);
}

Tween MoveLocal(LayoutRect& rect, Vec2 to, float duration) {
  return Property(rect, &LayoutRect::LocalPosition, &LayoutRect::SetLocalPosition, to, duration);
}

Tween MoveLocal(LayoutRect& rect, Axis axis, float to, float duration) {
  return MoveAlong(rect, &LayoutRect::LocalPosition, &LayoutRect::SetLocalPosition, axis, to,
                   duration);
}

Tween MoveAnchored(LayoutRect& rect, Vec2 to, float duration) {
  return Property(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, to,
                  duration);
}

Tween MoveAnchored(LayoutRect& rect, Axis axis, float to, float duration) {
  return MoveAlong(rect, &LayoutRect::AnchoredPosition, &LayoutRect::SetAnchoredPosition, axis, to,
                   duration);
}

Tween SizeDelta(LayoutRect& rect, Vec2 to, float duration) {
  return Property(rect, &LayoutRect::SizeDelta, &LayoutRect::SetSizeDelta, to, duration);
}

Tween Scale(LayoutRect& rect, float to, float duration) {
  const auto set = [](LayoutRect& r, Vec2 scale) { r.SetScale(scale); };
  return Property(rect, &LayoutRect::Scale, set, Vec2{to, to}, duration);
}

Tween Rotate(LayoutRect& rect, float toDegrees, float duration) {
  return Property(rect, &LayoutRect::Rotation, &LayoutRect::SetRotation, toDegrees, duration);
}

Tween Flip(LayoutRect& rect, float toDegrees, float duration) {
  return Property(rect, &LayoutRect::Flip, &LayoutRect::SetFlip, toDegrees, duration);
}

bool IsTweening(const SceneObject& target) {
  return std::ranges::any_of(
      tweens, [&](const auto& state) { return !state->over && state->target == &target; });
}

void CancelAll(const SceneObject& target) {
  for (const auto& state : tweens) {
    if (state->target == &target) state->over = true;
  }
}

void Step() {
  // A tween that one of these starts takes its first step in the next frame, and the list grows.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // Refers to the state and not to its slot in the list, so it stays valid when a callback
    // starts a tween and the list reallocates.
    Tween::State& state = *tweens[i];
    // A tween that fails is ended, or it would fail again in every frame.
    if (state.IsRunning() && !RunGuarded([&] { state.Advance(); })) state.over = true;
  }
  // Freed only once the list is whole again, since what they have captured may start tweens as it
  // goes.
  const auto freedLast = tweens;
  std::erase_if(tweens, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace tween
}  // namespace Jorvane
