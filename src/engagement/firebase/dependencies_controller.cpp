/*
 * Gives the player's id to Analytics and Crashlytics, then has Firebase check and repair its
 * dependencies; any status but Available ends in LogFatalException.
 */
#include "engagement/firebase/dependencies_controller.h"

#include <stdexcept>

#include "platform/sdk/firebase_analytics.h"
#include "platform/sdk/firebase_app.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {

Task<std::string> JV_FirebaseDependenciesController::GetFirebaseInstanceID() {
  return sdk::Get<sdk::FirebaseInstanceId>().GetTokenAsync();
}

Task<> JV_FirebaseDependenciesController::InitializeRequirements() {
  // The id must already be in the preferences.
  const std::string& playerId = *UserData::preferences().PWKID;
  // The ids are set before the check begins, so they do not depend on how it ends.
  sdk::Get<sdk::FirebaseAnalytics>().SetUserId(playerId);
  sdk::Get<sdk::Crashlytics>().SetUserId(playerId);
  return CheckDependencies();
}

Task<> JV_FirebaseDependenciesController::CheckDependencies() {
  const auto status = co_await sdk::Get<sdk::FirebaseApp>().CheckAndFixDependenciesAsync();
  if (status == sdk::DependencyStatus::Available) co_return Log("Firebase dependencies OK.");
  LogFatalException(
      std::runtime_error("Could not resolve all Firebase dependencies :  " + EnumName(status)));
}

}  // namespace Jorvane
