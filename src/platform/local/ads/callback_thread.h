#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Jorvane::local {

// A thread that makes calls in the order they were posted. Destroying it waits for the last one.
class CallbackThread {
 public:
  void Post(std::function<void()> call);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> calls_;
  // Last, so that it stops before the members it uses are gone.
  std::jthread thread_{std::bind_front(&CallbackThread::Run, this)};
};

}  // namespace Jorvane::local
