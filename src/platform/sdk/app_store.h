#pragma once

#include <optional>
#include <string>

#include "platform/engine/task.h"

namespace Jorvane::sdk {

// The platform's in-app purchases.
class AppStore {
 public:
  virtual ~AppStore() = default;

  // In the player's own currency; none when the store has no such price.
  virtual std::optional<std::string> LocalizedPrice(const std::string& productId) const = 0;
  // Asks the player, in the store's own dialog. True once they have paid, false when they cancel.
  // Throws `ServiceError` for an unknown product, and when the store cannot be reached.
  virtual Task<bool> Purchase(std::string productId) = 0;
};

}  // namespace Jorvane::sdk
