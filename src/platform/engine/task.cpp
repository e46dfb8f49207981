/*
 * Runs the shared state behind tasks from start to end. `Begin` puts a coroutine's state in
 * `coroutines`, which keeps it alive; `Suspend` and `Resume` bracket each wait; `End` and `Cancel`
 * lead to `Settle`, where the status becomes final, the coroutine is destroyed and the
 * continuations run. A task is called off by a request, a dead owner or a new routine round,
 * noticed at the next `Resume` or by `CancelOrphans`.
 */
#include "platform/engine/task.h"

#include <utility>

#include "platform/engine/engine_log.h"

namespace Jorvane {
namespace {

std::vector<std::shared_ptr<TaskState>> coroutines;

bool IsCancellation(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TaskCancelled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

TaskState::~TaskState() {
  if (status_ == Status::Failed && !errorSeen_) RunGuarded([&] { std::rethrow_exception(error_); });
}

void TaskState::OnFinished(std::function<void()> continuation) {
  continuations_.push_back(std::move(continuation));
}

void TaskState::ThrowUnlessSucceeded() {
  errorSeen_ = true;
  if (status_ == Status::Pending) throw std::logic_error("The task has not ended yet");
  if (status_ == Status::Cancelled) throw TaskCancelled();
  if (status_ == Status::Failed) std::rethrow_exception(error_);
}

void TaskState::Finish() {
  if (!error_) return Settle(Status::Succeeded);
  Settle(IsCancellation(error_) ? Status::Cancelled : Status::Failed);
}

void TaskState::Cancel() {
  cancelRequested_ = true;
  // A running coroutine cannot be destroyed beneath itself, so only the request stays; if it ends
  // without waiting again, its own outcome stands.
  if (status_ == Status::Pending && !running_) Settle(Status::Cancelled);
}

void TaskState::Begin(std::coroutine_handle<> coroutine, const Tracked* owner) {
  coroutine_ = coroutine;
  running_ = true;
  if (owner) {
    owner_ = owner->GetLife();
    ownerRound_ = owner_->routineRound;
  }
  coroutines.push_back(shared_from_this());
}

void TaskState::Resume() {
  if (status_ != Status::Pending) return;
  if (IsCalledOff()) return Cancel();
  running_ = true;
  coroutine_.resume();
}

void TaskState::End() {
  running_ = false;
  Finish();
}

bool TaskState::IsCalledOff() const {
  return cancelRequested_ || (owner_ && (!owner_->alive || owner_->routineRound != ownerRound_));
}

void TaskState::Settle(Status status) {
  // Leaving the list and destroying the promise may drop the last other owners of this state.
  const auto self = shared_from_this();
  status_ = status;
  if (coroutine_) {
    std::erase(coroutines, self);
    std::exchange(coroutine_, nullptr).destroy();
  }
  for (const auto& continuation : std::exchange(continuations_, {})) RunGuarded(continuation);
}

void TaskState::CancelOrphans() {
  // Gathered first, because `Cancel` erases from `coroutines`.
  std::vector<std::shared_ptr<TaskState>> orphans;
  for (const auto& state : coroutines) {
    if (state->IsCalledOff()) orphans.push_back(state);
  }
  for (const auto& orphan : orphans) orphan->Cancel();
}

void TaskState::AbandonAll() {
  for (const auto& state : std::exchange(coroutines, {})) {
    state->continuations_.clear();
    state->Cancel();
  }
}

void AnyTask::Cancel() const {
  if (state_) state_->Cancel();
}

void AnyTask::OnFinished(std::function<void()> continuation) const {
  if (IsDone()) return continuation();
  state_->OnFinished(std::move(continuation));
}

void AnyTask::await_resume() const {
  if (state_) state_->ThrowUnlessSucceeded();
}

void AnyTask::ResumeWhenDone(const std::shared_ptr<TaskState>& waiter) const {
  waiter->Suspend();
  state_->OnFinished([waiter] { waiter->Resume(); });
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  for (const AnyTask& task : tasks) {
    // Waiting through `WhenAny` does not throw when the task fails, so all have ended before the
    // loop below throws the first failure in list order, not in time.
    std::vector<AnyTask> one{task};
    co_await WhenAny(std::move(one));
  }
  for (const AnyTask& task : tasks) co_await task;
}

Task<std::size_t> WhenAny(std::vector<AnyTask> tasks) {
  const TaskSource<std::size_t> first;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // If several have already ended, the lowest index wins, since its continuation runs at once
    // and later results are ignored.
    tasks[i].OnFinished([first, i] { first.SetResult(i); });
  }
  return first.GetTask();
}

}  // namespace Jorvane
