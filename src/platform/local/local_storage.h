#pragma once

#include <memory>

#include "platform/local/backend.h"
#include "platform/local/local_web.h"
#include "platform/sdk/firebase_storage.h"

namespace Jorvane::local {

// Serves the folder "storage".
class LocalStorage final : public sdk::FirebaseStorage, public Tracked {
 public:
  explicit LocalStorage(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}

  Task<std::string> GetDownloadUrl(std::string path) override;

 private:
  std::shared_ptr<Backend> backend_;
};

// The same files at "local://storage/PATH".
LocalWeb::Site StorageSite(std::shared_ptr<Backend> backend);

}  // namespace Jorvane::local
