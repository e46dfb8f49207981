/*
 * Keeps the player's Firestore document up to date in an endless round: the trigger starts an
 * upload, and the upload ends by setting a timer that calls the trigger again.
 */
#include <nlohmann/json.hpp>

#include "app/adapter/jorvane_adapter.h"
#include "app/user_document.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "engagement/firebase/firestore_controller.h"
#include "platform/engine/game_time.h"

namespace Jorvane {
namespace {

constexpr float kDefaultIntervalSeconds = 900;
constexpr float kDebugIntervalSeconds = 60;

}  // namespace

void JorvaneAdapter::TriggerFirestoreUpdate() {
  // Drops the waiting timer, so that a call from outside does not leave a second round running
  // beside the new one.
  nextUpload_.Cancel();
  // The interval is read anew each time, so a changed remote value applies from the next round.
  UpdateUserDataOnFirestore(RemoteConfig::GetRCValueForGeneric(
      RCJorvaneInternal::RCJV_FSTORE_UPDATE_INTERVAL_SEC, kDefaultIntervalSeconds));
}

Task<> JorvaneAdapter::UpdateUserDataOnFirestore(float interval) {
  co_await RealDelay(1);
  const double start = Time::Unscaled();
  // Starts equal to the start time, so the build time is logged as 0 if building the document
  // throws.
  double built = start;
  bool failed = false;
  try {
    Json document = BuildUserDocument();
    built = Time::Unscaled();
    co_await JV_FirestoreController::instance().UpdateUserData(userPWKID(), std::move(document));
  } catch (const std::exception& exception) {
    Debug::LogError("Cannot update user data on firestore");
    Debug::LogException(exception, ExceptionSource::JV);
    failed = true;
  }
  Debug::LogFormat(
      "--------------------------------------------------------> "
      "User data update on firestore {0}. [{1:0.####}, {2:0.####}]",
      failed ? "failed" : "completed", built - start, Time::Unscaled() - start);

  // Stands after the handler, so a failed upload is tried again next time. A debug build waits 60
  // seconds whatever interval was passed in.
  nextUpload_ = CallAfter(*this, Debug::isDebugBuild ? kDebugIntervalSeconds : interval,
                          [this] { TriggerFirestoreUpdate(); });
}

}  // namespace Jorvane
