/*
 * Signs in to Firebase anonymously and reports what comes of it. FirebaseLogin subscribes to the
 * SDK's events, awaits LoginTask and leads to OnFirebaseLoginComplete, which tells the rest of the
 * game; the two event handlers follow the user from then on. lastUserId_ links one state change to
 * the next. A failed login ends in the log, so initialization finishes either way.
 */
#include "engagement/firebase/auth_controller.h"

#include <stdexcept>
#include <utility>

#include "platform/formats/composite_format.h"
#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

sdk::FirebaseAuth& Auth() {
  return sdk::Get<sdk::FirebaseAuth>();
}

std::string Indent(int level) {
  // Two spaces a level: level 3 gives six.
  return std::string(std::size_t{2} * level, ' ');
}

}  // namespace

Task<> JV_FirebaseAuthController::FirebaseLogin() {
  Log("Attempting Anonymous Login");
  try {
    sdk::Get<sdk::FirebaseAnalytics>().SetUserProperty(
        sdk::FirebaseAnalytics::UserPropertySignUpMethod, "Anonymous");
    // Subscribed before the sign-in starts, so that the change it brings about is not missed.
    Auth().StateChanged.Subscribe(*this, &JV_FirebaseAuthController::AuthStateChanged);
    Auth().IdTokenChanged.Subscribe(*this, &JV_FirebaseAuthController::IdTokenChanged);
    LoginTask = Auth().SignInAnonymouslyAsync();
    // A failed sign-in throws here and goes to the catch below, skipping the handler.
    co_await LoginTask;
    HandleSignInWithUser(LoginTask);
  } catch (const std::exception& exception) {
    LogException(
        std::runtime_error(fmt::format("Firebase Login Exception : {0}", exception.what())));
  }
}

void JV_FirebaseAuthController::HandleSignInWithUser(const AnyTask& task) {
  std::string message;
  if (LogTaskCompletion(task, "Sign-in", message)) return OnFirebaseLoginComplete();
  LogError("Firebase Login failed with message: " + message);
}

bool JV_FirebaseAuthController::LogTaskCompletion(const AnyTask& task, const std::string& operation,
                                                  std::string& message) {
  message.clear();
  // A task still running counts as not succeeded and leaves the message empty.
  if (!task.IsDone()) return false;
  try {
    // On a finished task this rethrows the stored failure, if there is one; the result itself is
    // not used.
    task.await_resume();
    message = operation + " completed";
    return true;
  } catch (const TaskCancelled&) {
    message = operation + " canceled.";
  } catch (const sdk::AuthException& exception) {
    message = fmt::format("AuthError.{0}: {1}", exception.code, exception.what());
  } catch (const std::exception& exception) {
    message = exception.what();
  }
  return false;
}

void JV_FirebaseAuthController::OnFirebaseLoginComplete() {
  Log("Login: succesfull");
  OnLoginComplete.Raise();
  sdk::Get<sdk::FirebaseAnalytics>().LogEvent(sdk::FirebaseAnalytics::EventLogin);
}

void JV_FirebaseAuthController::AuthStateChanged() {
  const std::optional<sdk::FirebaseUser> user = Auth().CurrentUser();
  const auto userId = user ? std::optional(user->userId) : std::nullopt;
  // Stores the new id and takes out the old one in a single step, so a repeated event for the same
  // user ends at the next line.
  const auto previousId = std::exchange(lastUserId_, userId);
  if (userId == previousId) return;

  // Without a user, previousId must hold a value, since two empty ids would have been equal above.
  if (!user) return Log("Signed out " + *previousId);
  Log("AuthStateChanged Signed in " + user->userId);
  LogDetailedUserInfo(*user, 1);
}

// Asking keeps the SDK's token fresh. The app itself has no use for it.
void JV_FirebaseAuthController::IdTokenChanged() {
  if (Auth().CurrentUser()) Auth().TokenAsync(/*forceRefresh=*/false);
}

void JV_FirebaseAuthController::LogDetailedUserInfo(const sdk::FirebaseUser& user,
                                                    int indentLevel) const {
  LogUserInfo(user, indentLevel);
  Log(CompositeFormat("{0}Anonymous: {1}", Indent(indentLevel), user.isAnonymous));
  for (std::size_t i = 0; i < user.providerData.size(); ++i) {
    Log(CompositeFormat("{0}Provider Data: {1}", Indent(indentLevel), i));
    // Two levels deeper: with the caller's level 1, the label has two spaces and these lines six.
    LogUserInfo(user.providerData[i], indentLevel + 2);
  }
}

void JV_FirebaseAuthController::LogUserInfo(const sdk::UserInfo& userInfo, int indentLevel) const {
  const std::pair<const char*, std::string_view> entries[] = {
      {"Display Name", userInfo.displayName}, {"Email", userInfo.email},
      {"Photo URL", userInfo.photoUrl},       {"Provider ID", userInfo.providerId},
      {"User ID", userInfo.userId},
  };
  for (const auto& [name, value] : entries) {
    if (!value.empty()) Log(fmt::format("{0}{1}: {2}", Indent(indentLevel), name, value));
  }
}

void JV_FirebaseAuthController::OnApplicationQuit() {
  Auth().StateChanged.Unsubscribe(*this);
  Auth().IdTokenChanged.Unsubscribe(*this);
}

}  // namespace Jorvane
