/*
 * Checks tasks, waits and timers against an engine whose frames the tests run by hand, 60 to the
 * second. Small coroutines at the top give a value, fail, double another task's value or wait for
 * a condition. The tests hold, await, cancel or drop the tasks they return, and then look at the
 * result or the log.
 */
#include <gmock/gmock.h>

#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;

Task<int> ValueAfter(double seconds, int value) {
  co_await Delay(seconds);
  co_return value;
}

// Takes the message by value, since the coroutine still needs it after the caller's argument is
// gone.
Task<> FailAfter(double seconds, std::string message) {
  co_await Delay(seconds);
  throw std::runtime_error(message);
}

// Adds no handling of its own, so a failure or cancellation of the inner task passes on to this
// one.
Task<int> Twice(Task<int> task) {
  co_return 2 * co_await task;
}

Task<> Until(std::function<bool()> condition) {
  co_await WaitUntil(condition);
}

// `held` shows when the coroutine's frame is freed.
Task<> Owned(Tracked&, Task<> awaited, std::shared_ptr<int> held) {
  // The unnamed parameter ties the routine to its owner, whose StopAllRoutines can then end it
  // here. In that case `held` is released without being incremented.
  co_await awaited;
  ++*held;
}

class TaskTest : public EngineTest {
 protected:
  SceneObject& owner = SceneObject::World().AddChild("Owner");
};

TEST_F(TaskTest, DelaysLastTheirTimeOnTheirOwnClock) {
  const Task<int> scaled = Twice(ValueAfter(1, 21));
  const Task<> real = RealDelayTask(1);
  Time::SetScale(0);
  // 59/60 of a second is just short of the real delay, and the 60th frame completes it. Game time
  // stands still at scale 0.
  RunFrames(59);
  EXPECT_FALSE(real.IsDone());
  RunFrames();
  EXPECT_TRUE(real.IsDone());

  Time::SetScale(2);
  // At scale 2 each frame adds 2/60 of a second, so 29 frames give 58/60 and the 30th reaches the
  // full second.
  RunFrames(29);
  EXPECT_FALSE(scaled.IsDone());
  RunFrames();
  EXPECT_EQ(scaled.Result(), 42);
}

TEST_F(TaskTest, GameTimeDoesNotJumpOverAPause) {
  const Task<int> scaled = ValueAfter(1, 0);
  const Task<> real = RealDelayTask(30);
  Pause();
  RunFor(60);
  // Its 30 seconds are long over, but a task is resumed only by a frame, and none runs during the
  // pause. The first one after it completes this task, while game time has not gained the 60
  // seconds.
  EXPECT_FALSE(real.IsDone());
  Resume();
  RunFrames();
  EXPECT_TRUE(real.IsDone());
  EXPECT_FALSE(scaled.IsDone());
}

TEST_F(TaskTest, AConditionIsTestedAtOnceAndThenEveryFrame) {
  EXPECT_TRUE(Until([] { return true; }).IsDone());
  Await(Until([] { return Time::FrameCount() >= 7; }));
  // Exactly 7, so the condition was tested in each frame and the task completed in the first that
  // met it.
  EXPECT_EQ(Time::FrameCount(), 7);
}

TEST_F(TaskTest, AConditionThatThrowsFailsItsTask) {
  const auto condition = [] {
    return Time::FrameCount() > 2 ? throw std::out_of_range("gone") : false;
  };
  EXPECT_THROW(Await(Until(condition), 1), std::out_of_range);
}

TEST_F(TaskTest, AFailureGoesToWhoeverAwaitsItOrElseToTheLog) {
  EXPECT_THROW(Await(FailAfter(0, "awaited")), std::runtime_error);
  ExpectError("forgotten");
  // Nobody holds or awaits this task, so the log is the only place its failure can go, and it must
  // go there once.
  FailAfter(0, "forgotten");
  RunFrames(2);
  EXPECT_EQ(CountLogged("forgotten"), 1);
}

TEST_F(TaskTest, WhoeverHearsOfAFailureMayScheduleMore) {
  int calls = 0;
  EngineLog::OnMessage().Subscribe(owner, [&](LogType, const std::string&) {
    // Adds timers while the failure is still being reported. The bystander's wait must survive
    // that, and 20 calls in all show that the message was heard once.
    for (int i = 0; i < 20; ++i) CallAfter(owner, 0, [&] { ++calls; });
  });
  ExpectError("forgotten");
  FailAfter(0, "forgotten");
  const Task<int> bystander = ValueAfter(0.1, 1);
  EXPECT_EQ(Await(bystander), 1);
  EXPECT_EQ(calls, 20);
}

TEST_F(TaskTest, WhenAllOutlastsAFailureAndWhenAnyLeavesTheOthersRunning) {
  const Task<int> slow = ValueAfter(2, 1);
  // The result is the index of the task that finished first, not its value: the second one ends
  // after 1 second, while `slow` needs 2.
  EXPECT_EQ(Await(WhenAny({slow, ValueAfter(1, 2)})), 1);
  EXPECT_FALSE(slow.IsDone());
  // The failure comes at once but is thrown only when `slow` has finished too, so its result can
  // be read on the next line.
  EXPECT_THROW(Await(WhenAll({FailAfter(0, "early"), slow})), std::runtime_error);
  EXPECT_EQ(slow.Result(), 1);
  EXPECT_TRUE(WhenAll({}).IsDone());
}

TEST_F(TaskTest, CancellationSpreadsQuietlyToThoseWhoWait) {
  const Task<int> inner = ValueAfter(1, 1);
  const Task<int> outer = Twice(inner);
  inner.Cancel();
  // No frame has run since the cancellation, so it reaches the waiting task directly.
  EXPECT_TRUE(outer.IsCancelled());
  EXPECT_THROW(outer.Result(), TaskCancelled);
  // Runs past the inner delay's 1 second, when a wait that had been left behind would come due.
  RunFor(2);
}

TEST_F(TaskTest, StoppedRoutinesAreFreedAndLaterOnesRun) {
  const TaskSource<> source;
  const auto resumed = std::make_shared<int>();
  const Task<> stopped = Owned(owner, source.GetTask(), resumed);
  owner.StopAllRoutines();
  RunFrames();
  EXPECT_TRUE(stopped.IsCancelled());
  // Only the local pointer is left: the stopped coroutine's frame has been freed although its task
  // and its source still exist.
  EXPECT_EQ(resumed.use_count(), 1);

  Owned(owner, source.GetTask(), resumed);
  source.SetResult();
  // The source already has its result, so this later error must change nothing.
  source.SetError(std::runtime_error("too late to count"));
  EXPECT_EQ(*resumed, 1);
}

TEST_F(TaskTest, DelayedCallsRunOnceUnlessCalledOff) {
  std::vector<int> order;
  const auto after = [&](double seconds, int id) {
    return CallAfter(owner, seconds, [&order, id] { order.push_back(id); });
  };
  after(0.1, 0);
  // Calls off only what is already scheduled; the calls made below still run.
  owner.CancelDelayedCalls();
  const Timer last = after(0.5, 1);
  after(0.2, 2);
  after(0.2, 3).Cancel();
  after(0.2, 4);
  RunFor(0.4);
  EXPECT_TRUE(last.IsPending());
  RunFor(1);
  EXPECT_FALSE(last.IsPending());
  // 2 and 4 are due at the same time and run in the order they were scheduled. 1 was scheduled
  // before them but is due later, at 0.5 seconds.
  EXPECT_THAT(order, ElementsAre(2, 4, 1));
}

}  // namespace
}  // namespace Jorvane
