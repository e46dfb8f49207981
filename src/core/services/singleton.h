#pragma once

#include <atomic>

namespace Jorvane {

// The one `T`, created on first use from any thread and never destroyed. A `T` with a private
// constructor says `friend Singleton;`.
template <typename T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T& instance() {
    static T& one = CreateInstanceOfT();
    return one;
  }
  // Never creates the instance.
  static bool instanceNotNull() { return created_; }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static T& CreateInstanceOfT() {
    T& one = *new T;
    created_ = true;
    return one;
  }

  static inline std::atomic<bool> created_ = false;
};

}  // namespace Jorvane
