#pragma once

#include <stdexcept>

#include "platform/engine/task.h"
#include "platform/engine/waits.h"

namespace Jorvane {

struct TimeoutError : std::runtime_error {
  TimeoutError() : std::runtime_error("The operation has timed out") {}
};

namespace Common {

// The outcome of `task`, or a `TimeoutError` after `seconds` of real time. The task itself runs on.
template <typename T>
Task<T> TimeoutAfter(Task<T> task, double seconds) {
  if (!co_await EndsWithin(task, seconds)) throw TimeoutError();
  co_return task.Result();
}

}  // namespace Common
}  // namespace Jorvane
