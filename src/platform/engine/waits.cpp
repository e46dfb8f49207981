/*
 * Runs work later from the frame loop. Delayed calls and waiting tasks become entries of one list,
 * which `RunDue` walks to run those whose time and condition have come and to drop those no longer
 * pending. Tasks that wait for the end of the frame have a list of their own, and
 * `RunOnMainThread` fills a queue that is emptied separately. That queue alone is locked, so the
 * rest must stay on one thread.
 */
#include "platform/engine/waits.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/engine_log.h"
#include "platform/engine/game_time.h"

namespace Jorvane {

// A delayed call or a waiting task; both keep their order of scheduling.
struct Timer::Entry {
  bool realTime = false;
  double due = 0;
  // Keeps an entry from running in the frame that made it, even with no delay. `RunDue` also
  // reaches entries added while it runs, so a task that awaits `NextFrame` in a loop would
  // otherwise never let it finish.
  long scheduledInFrame = Time::FrameCount();
  std::function<bool()> condition;
  std::function<void()> action;
  // Must be set, since `IsPending` calls it unchecked, whereas an empty `condition` counts as met.
  std::function<bool()> isWanted;
  bool over = false;

  bool IsPending() const { return !over && isWanted(); }
  // The condition comes last, so it is not called before the frame and the time are right.
  bool IsDue() const {
    constexpr double kRoundingSlack = 1e-6;
    return Time::FrameCount() > scheduledInFrame && Now() + kRoundingSlack >= due &&
           (!condition || condition());
  }
  double Now() const { return realTime ? Time::Unscaled() : Time::Scaled(); }
};

namespace {

std::vector<std::shared_ptr<Timer::Entry>> entries;
std::vector<std::shared_ptr<TaskState>> endOfFrameTasks;

std::mutex queueMutex;
std::vector<std::function<void()>> mainThreadQueue;

// Reads the clock that the entry names, so `realTime` must be set beforehand. At a clock of 10, a
// delay of 1.5 is due at 11.5, and one of -2 at 10.
Timer Enqueue(Timer::Entry entry, double seconds) {
  entry.due = entry.Now() + (seconds > 0 ? seconds : 0);
  return Timer(entries.emplace_back(std::make_shared<Timer::Entry>(std::move(entry))));
}

Timer EnqueueCall(const Tracked& owner, bool realTime, double seconds,
                  std::function<void()> action) {
  // The round is copied when the call is scheduled. `CancelDelayedCalls` raises the owner's count,
  // say from 3 to 4: calls that hold 3 are no longer wanted, while later ones hold 4 and run.
  const auto isWanted = [life = owner.GetLife(), round = owner.GetLife()->timerRound] {
    return life->alive && life->timerRound == round;
  };
  return Enqueue({.realTime = realTime, .action = std::move(action), .isWanted = isWanted},
                 seconds);
}

// Otherwise a condition that throws would leave its task, and all who await that, waiting for ever.
std::function<bool()> FailingTheTask(std::shared_ptr<TaskState> task,
                                     std::function<bool()> condition) {
  return [task = std::move(task), condition = std::move(condition)] {
    try {
      return condition();
    } catch (const std::exception&) {
      task->SetError(std::current_exception());
      task->Finish();
      // Keeps the entry's action from resuming the task that has just been finished.
      return false;
    }
  };
}

// The actions run after the lock is released, so one of them may call `RunOnMainThread` without a
// deadlock; what it adds waits for the next drain.
std::vector<std::function<void()>> TakeMainThreadQueue() {
  const std::lock_guard lock(queueMutex);
  return std::exchange(mainThreadQueue, {});
}

}  // namespace

// The entry's functions share ownership of the task, which therefore lives at least as long as it
// waits here.
void Wait::Schedule(std::shared_ptr<TaskState> task) const {
  task->Suspend();
  if (kind == Kind::EndOfFrame) return endOfFrameTasks.push_back(std::move(task));
  Enqueue({.realTime = kind == Kind::RealTime,
           .condition = condition ? FailingTheTask(task, condition) : nullptr,
           .action = [task] { task->Resume(); },
           .isWanted = [task] { return task->CanResume(); }},
          seconds);
}

Wait NextFrame() {
  return RealDelay(0);
}

Wait EndOfFrame() {
  return {{}, Wait::Kind::EndOfFrame};
}

Wait Delay(double seconds) {
  return {{}, Wait::Kind::ScaledTime, seconds};
}

Wait RealDelay(double seconds) {
  return {{}, Wait::Kind::RealTime, seconds};
}

// With no delay, the condition alone decides from the next frame on. If it holds at once,
// `await_ready` lets the task continue without an entry.
ConditionWait WaitUntil(std::function<bool()> condition) {
  return {{{}, Wait::Kind::RealTime, 0, std::move(condition)}};
}

// The answer comes from the task and not from who won the race, so it is true when both end
// together. The delay is cancelled because nobody needs it any longer.
Task<bool> EndsWithin(AnyTask task, double seconds) {
  const Task<> delay = RealDelayTask(seconds);
  co_await WhenAny({task, delay});
  delay.Cancel();
  co_return task.IsDone();
}

Task<> RealDelayTask(double seconds) {
  co_await RealDelay(seconds);
}

bool Timer::IsPending() const {
  const auto entry = entry_.lock();
  return entry && entry->IsPending();
}

void Timer::Cancel() const {
  if (const auto entry = entry_.lock()) entry->over = true;
}

Timer CallAfter(const Tracked& owner, double seconds, std::function<void()> action) {
  return EnqueueCall(owner, false, seconds, std::move(action));
}

Timer CallAfterRealTime(const Tracked& owner, double seconds, std::function<void()> action) {
  return EnqueueCall(owner, true, seconds, std::move(action));
}

void RunOnMainThread(std::function<void()> action) {
  const std::lock_guard lock(queueMutex);
  mainThreadQueue.push_back(std::move(action));
}

void Scheduler::DrainMainThreadQueue() {
  for (const auto& action : TakeMainThreadQueue()) RunGuarded(action);
}

void Scheduler::RunDue() {
  TaskState::CancelOrphans();
  // By index, because running an entry may schedule more.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Timer::Entry& entry = *entries[i];
    const bool sound = RunGuarded([&] {
      if (!entry.IsPending() || !entry.IsDue()) return;
      // Set before the call, so that the action finds its own timer no longer pending.
      entry.over = true;
      entry.action();
    });
    // A condition or an `isWanted` that throws does so before `over` is set, and would throw again
    // in every frame.
    if (!sound) entry.over = true;
  }
  // Freed only once the list is whole again: a dying task logs its failure, and whoever hears of
  // that may schedule more.
  const auto freedLast = entries;
  std::erase_if(entries, [](const auto& entry) { return !entry->IsPending(); });
}

void Scheduler::RunEndOfFrame() {
  // The list is swapped out first: a task that awaits `EndOfFrame` again goes into the new one and
  // waits for the next frame's end.
  for (const auto& task : std::exchange(endOfFrameTasks, {})) task->Resume();
}

void Scheduler::Clear() {
  TaskState::AbandonAll();
  entries.clear();
  endOfFrameTasks.clear();
  TakeMainThreadQueue();
}

}  // namespace Jorvane
