#pragma once

#include <coroutine>
#include <functional>
#include <memory>

#include "platform/engine/task.h"
#include "platform/engine/tracked.h"

// Doing something later: what a task can `co_await`, and delayed calls.

namespace Jorvane {

struct Wait : std::suspend_always {
  enum class Kind { ScaledTime, RealTime, EndOfFrame };

  Kind kind;
  double seconds = 0;
  std::function<bool()> condition;

  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    Schedule(coroutine.promise().state);
  }
  void Schedule(std::shared_ptr<TaskState> task) const;
};

[[nodiscard]] Wait NextFrame();
// After this frame's layout, before it is drawn.
[[nodiscard]] Wait EndOfFrame();
// Scaled time, which stands still while the time scale is 0. Lasts until the next frame at least.
[[nodiscard]] Wait Delay(double seconds);
[[nodiscard]] Wait RealDelay(double seconds);

struct ConditionWait : Wait {
  bool await_ready() const { return condition(); }
};
// Tests `condition` now, and then once a frame.
[[nodiscard]] ConditionWait WaitUntil(std::function<bool()> condition);

// A real-time delay as a task, to race another one in `WhenAny`.
Task<> RealDelayTask(double seconds);
// Waits for `task` to end, but for no more than `seconds` of real time, and tells whether it has.
// The task itself runs on.
Task<bool> EndsWithin(AnyTask task, double seconds);

// A delayed call. Dropping the handle does not call it off.
class Timer {
 public:
  struct Entry;

  Timer() = default;
  explicit Timer(std::weak_ptr<Entry> entry) : entry_(std::move(entry)) {}

  bool IsPending() const;
  void Cancel() const;

 private:
  std::weak_ptr<Entry> entry_;
};

// Calls `action` once after `seconds` of scaled time, unless `owner` is gone by then.
Timer CallAfter(const Tracked& owner, double seconds, std::function<void()> action);
Timer CallAfterRealTime(const Tracked& owner, double seconds, std::function<void()> action);

// Queues `action` for the start of the next frame. Safe from any thread.
void RunOnMainThread(std::function<void()> action);

// The frame loop's side.
namespace Scheduler {

void DrainMainThreadQueue();
void RunDue();
void RunEndOfFrame();
void Clear();

}  // namespace Scheduler
}  // namespace Jorvane
