#pragma once

#include <memory>

#include "platform/local/backend.h"
#include "platform/local/local_web.h"
#include "platform/sdk/firebase_storage.h"

namespace Jorvane::local {

// Serves the folder "storage". A file arrives over frames, at the rate that "storage.json" sets
// ({"bytesPerSecond": N}), and a connection lost on the way fails the transfer.
class LocalStorage final : public sdk::FirebaseStorage, public Tracked {
 public:
  explicit LocalStorage(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  Task<std::string> GetDownloadUrl(std::string path) override;
  Task<std::string> GetBytesAsync(std::string path, ProgressHandler onProgress) override;

 private:
  double BytesPerSecond() const;

  std::shared_ptr<Backend> backend_;
};

// The same files at "local://storage/PATH".
LocalWeb::Site StorageSite(std::shared_ptr<Backend> backend);

}  // namespace Jorvane::local
