#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "platform/engine/tracked.h"

// Tasks are coroutines that start at once and resume on the main thread (see waits.h).
//
// - A task runs whether or not anyone keeps or awaits it. A failure that nobody looks at goes to
//   the engine log.
// - A member coroutine of a `Tracked` object, or a function whose first parameter is a reference to
//   one, belongs to that object: it never resumes after the object is destroyed or has called
//   `StopAllRoutines`. It counts as cancelled instead.
// - Awaiting a cancelled task throws `TaskCancelled`, which, left alone, quietly cancels the
//   awaiting task too.
// - Other parameters outlive the first `co_await` only if they are taken by value, and the captures
//   of a lambda never do.

namespace Jorvane {

struct TaskCancelled : std::runtime_error {
  TaskCancelled() : std::runtime_error("The task was cancelled") {}
};

// What a task, its coroutine and those who wait for it share.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Pending, Succeeded, Failed, Cancelled };

  ~TaskState();

  Status GetStatus() const { return status_; }
  void OnFinished(std::function<void()> continuation);
  void ThrowUnlessSucceeded();
  void SetError(std::exception_ptr error) { error_ = std::move(error); }
  void Finish();
  void Cancel();

  // The coroutine's side.
  void Begin(std::coroutine_handle<> coroutine, const Tracked* owner);
  void Suspend() { running_ = false; }
  bool CanResume() const { return status_ == Status::Pending && !IsCalledOff(); }
  void Resume();
  void End();

  // Frees the coroutines that would never resume.
  static void CancelOrphans();
  // Frees every coroutine, and tells nobody.
  static void AbandonAll();

 private:
  bool IsCalledOff() const;
  void Settle(Status status);

  Status status_ = Status::Pending;
  std::exception_ptr error_;
  bool errorSeen_ = false;
  std::vector<std::function<void()>> continuations_;

  std::coroutine_handle<> coroutine_;
  bool running_ = false;
  bool cancelRequested_ = false;
  std::shared_ptr<Life> owner_;
  unsigned ownerRound_ = 0;
};

// A task of any result type. Copies share one task; a default-constructed one counts as done.
class AnyTask {
 public:
  AnyTask() = default;

  bool IsDone() const { return !Is(TaskState::Status::Pending); }
  bool IsFaulted() const { return Is(TaskState::Status::Failed); }
  bool IsCancelled() const { return Is(TaskState::Status::Cancelled); }

  void Cancel() const;
  // Runs `continuation` when the task ends, however it ends; at once if it has.
  void OnFinished(std::function<void()> continuation) const;

  bool await_ready() const { return IsDone(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    ResumeWhenDone(waiter.promise().state);
  }
  void await_resume() const;

 protected:
  explicit AnyTask(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}

  std::shared_ptr<TaskState> state_;

 private:
  bool Is(TaskState::Status status) const { return state_ && state_->GetStatus() == status; }
  void ResumeWhenDone(const std::shared_ptr<TaskState>& waiter) const;
};

namespace detail {

template <typename T>
struct ValueState : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <typename T>
struct PromiseReturn {
  std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();
  void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct PromiseReturn<void> {
  std::shared_ptr<ValueState<void>> state = std::make_shared<ValueState<void>>();
  void return_void() {}
};

struct EndCoroutine : std::suspend_always {
  template <typename Promise>
  // NOLINTNEXTLINE(bugprone-exception-escape): only `shared_from_this` throws, for a dead state.
  void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
    // A copy, because ending destroys the promise.
    const std::shared_ptr<TaskState> state = coroutine.promise().state;
    state->End();
  }
};

}  // namespace detail

template <typename T = void>
class Task : public AnyTask {
 public:
  struct promise_type : detail::PromiseReturn<T> {
    const Tracked* owner = nullptr;

    promise_type() = default;
    template <std::derived_from<Tracked> Owner, typename... Rest>
    explicit promise_type(const Owner& first, const Rest&...) : owner(&first) {}

    Task get_return_object() {
      this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
      return Task(this->state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    detail::EndCoroutine final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->SetError(std::current_exception()); }
  };

  Task() = default;
  explicit Task(std::shared_ptr<detail::ValueState<T>> state) : AnyTask(std::move(state)) {}

  // The result of a task that is done. Throws what the task threw.
  T Result() const {
    AnyTask::await_resume();
    if constexpr (!std::is_void_v<T>) {
      if (!state_) throw std::logic_error("A task that was never started has no result");
      return static_cast<detail::ValueState<T>&>(*state_).value.value();
    }
  }
  T await_resume() const { return Result(); }
};

// Turns a callback into a task. Copies share one task, and only the first outcome counts.
// Main thread only.
template <typename T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }

  template <typename... Value>
  void SetResult(Value&&... value) const {
    if (GetTask().IsDone()) return;
    state_->value.emplace(std::forward<Value>(value)...);
    state_->Finish();
  }

  template <std::derived_from<std::exception> Error>
  void SetError(Error error) const {
    if (GetTask().IsDone()) return;
    state_->SetError(std::make_exception_ptr(std::move(error)));
    state_->Finish();
  }

 private:
  std::shared_ptr<detail::ValueState<T>> state_ = std::make_shared<detail::ValueState<T>>();
};

// Ends when every task has; then throws the first failure among them.
Task<> WhenAll(std::vector<AnyTask> tasks);
// The index of the first task to end, however it ends. The others run on.
Task<std::size_t> WhenAny(std::vector<AnyTask> tasks);

}  // namespace Jorvane
