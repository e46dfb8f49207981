#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>

// Lifetimes. A parent owns its children; everything else points at them through a `Ref`, and
// whatever runs later (a task, timer, tween or subscription) belongs to a `Tracked` owner and ends
// with it.

namespace Jorvane {

// What is still known of a `Tracked` object after it has gone.
struct Life {
  std::atomic<bool> alive = true;
  // Work that was started under an earlier count has been called off.
  unsigned routineRound = 0;
  unsigned timerRound = 0;
};

class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Life>& GetLife() const { return life_; }

  // Ends every member coroutine of this object at its current, or else its next, `co_await`.
  void StopAllRoutines() { ++life_->routineRound; }
  // Calls off everything scheduled with `CallAfter` for this owner.
  void CancelDelayedCalls() { ++life_->timerRound; }

 protected:
  ~Tracked() { Expire(); }
  void Expire() { life_->alive = false; }

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

[[noreturn]] void ThrowDeadReference();

// A weak pointer that tests false once its object is destroyed. Using it then throws
// `std::logic_error`, which the frame loop logs. `T` may be incomplete where a `Ref` is declared.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : object_(&object), life_(object.GetLife()) {}
  Ref(T* object) : object_(object), life_(object ? object->GetLife() : nullptr) {}
  template <typename Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const {
    T* object = Get();
    if (!object) ThrowDeadReference();
    return object;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace Jorvane
