#pragma once

#include <optional>
#include <string>

#include "core/services/base_service.h"
#include "platform/sdk/firebase_auth.h"

namespace Jorvane {

// Signs the player in to Firebase anonymously, once in a run. The service waits for the answer with
// no time-out, and becomes usable after a failure too.
class JV_FirebaseAuthController : public BaseService<JV_FirebaseAuthController> {
 public:
  static inline Event<> OnLoginComplete;

  // Tells whether the task has succeeded, and describes its outcome in `message`.
  static bool LogTaskCompletion(const AnyTask& task, const std::string& operation,
                                std::string& message);

  void OnApplicationQuit() override;

  Task<sdk::FirebaseUser> LoginTask;

 private:
  Task<> InitializeRequirements() override { return FirebaseLogin(); }
  Task<> FirebaseLogin();
  void HandleSignInWithUser(const AnyTask& task);
  void OnFirebaseLoginComplete();

  void AuthStateChanged();
  void IdTokenChanged();
  void LogDetailedUserInfo(const sdk::FirebaseUser& user, int indentLevel) const;
  void LogUserInfo(const sdk::UserInfo& userInfo, int indentLevel) const;

  std::optional<std::string> lastUserId_;
};

}  // namespace Jorvane
