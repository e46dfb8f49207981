/*
 * Queues calls under a lock and makes them on one thread with the lock released, so that a call
 * may post another.
 */
#include "platform/local/ads/callback_thread.h"

#include <utility>

namespace Jorvane::local {

void CallbackThread::Post(std::function<void()> call) {
  const std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
  posted_.notify_one();
}

void CallbackThread::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // After a stop request this still returns true while calls are queued, so they are made before
  // the thread ends.
  while (posted_.wait(lock, stop, [this] { return !calls_.empty(); })) {
    const auto calls = std::exchange(calls_, {});
    lock.unlock();
    for (const auto& call : calls) call();
    lock.lock();
  }
}

}  // namespace Jorvane::local
