#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "platform/formats/enum.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::sdk {

JV_ENUM(AuthError, (Failure), (NetworkRequestFailed));

struct AuthException : ServiceError {
  AuthException(AuthError code, const std::string& message) : ServiceError(message), code(code) {}

  AuthError code;
};

// What is not known is empty.
struct UserInfo {
  std::string displayName;
  std::string email;
  std::string photoUrl;
  std::string providerId;
  std::string userId;
};

struct FirebaseUser : UserInfo {
  bool isAnonymous = false;
  std::vector<UserInfo> providerData;
};

// The account outlives the launch.
class FirebaseAuth {
 public:
  virtual ~FirebaseAuth() = default;

  virtual std::optional<FirebaseUser> CurrentUser() const = 0;
  // Creates the account the first time. May never end; throws `AuthException`.
  virtual Task<FirebaseUser> SignInAnonymouslyAsync() = 0;
  // The current user's id token, which is a secret.
  virtual Task<std::string> TokenAsync(bool forceRefresh) = 0;

  // Either may be raised when nothing has changed.
  Event<> StateChanged;
  Event<> IdTokenChanged;
};

}  // namespace Jorvane::sdk
