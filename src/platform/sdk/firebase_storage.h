#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/task.h"

namespace Jorvane::sdk {

// How far the transfer of one file has come. Both counts are 0 until the first report.
struct TransferProgress {
  std::int64_t bytesTransferred = 0;
  std::int64_t totalByteCount = 0;
};

// The app's files in the cloud, by a path such as "CrossPromotion/Icon.png".
class FirebaseStorage {
 public:
  using ProgressHandler = std::function<void(TransferProgress)>;

  virtual ~FirebaseStorage() = default;

  // An address that a web request can fetch. Throws `ServiceError`, also for a missing file.
  virtual Task<std::string> GetDownloadUrl(std::string path) = 0;

  // The whole file, which arrives over several frames and is handed over on the main thread.
  // `onProgress` hears of every part as it arrives, and may be called on another thread. Throws
  // `ServiceError` for a missing file, and when the connection fails on the way.
  virtual Task<std::string> GetBytesAsync(std::string path, ProgressHandler onProgress) = 0;
};

}  // namespace Jorvane::sdk
