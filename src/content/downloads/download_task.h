#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/task.h"

namespace Jorvane {

// The transfer of one file from Firebase Storage. It may be started again once it has ended.
class DownloadTask {
 public:
  using CompletionStep = std::function<void(std::string data)>;

  explicit DownloadTask(std::string reference) : reference(std::move(reference)) {}
  DownloadTask(const DownloadTask&) = delete;
  DownloadTask& operator=(const DownloadTask&) = delete;

  // Fetches the file, hands its bytes to `onComplete` on the main thread, and ends after that.
  // Fails with the storage's error, and then `onComplete` is not called. The caller keeps the task
  // alive until it has ended.
  Task<> Start(CompletionStep onComplete);

  const std::string reference;
  // Written as the parts arrive, possibly on another thread, and read for the progress display.
  std::atomic<std::int64_t> TotalBytesCount = 0;
  std::atomic<std::int64_t> BytesTransferred = 0;
  // The latest transfer; a default task, which counts as done, before the first.
  Task<> task;
  CompletionStep OnComplete;
};

}  // namespace Jorvane
