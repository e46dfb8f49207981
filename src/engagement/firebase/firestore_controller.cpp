/*
 * Gives access to Firestore collections and writes the player's document. UpdateUserData stamps
 * its own copy of the data, so the caller's stays as it was, and then awaits the write.
 */
#include "engagement/firebase/firestore_controller.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/game_time.h"
#include "platform/formats/date_time_text.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

void AddField(Json& data, const std::string& name, const std::string& value) {
  // Refused rather than overwritten, so a caller's own field is not lost silently.
  if (data.contains(name)) throw std::invalid_argument("The field " + name + " is given twice");
  data[name] = value;
}

}  // namespace

sdk::Firestore& JV_FirestoreController::firestore() {
  return sdk::Get<sdk::Firestore>();
}

sdk::CollectionReference JV_FirestoreController::Collection(std::string path) const {
  return sdk::CollectionReference(std::move(path));
}

Task<> JV_FirestoreController::UpdateUserData(std::string PWKID, Json data) {
  const sdk::DocumentReference document = Collection("users").Document(PWKID);
  AddField(data, "PWK_ID", PWKID);
  AddField(data, "Date_Updated", ToIso8601(Time::UtcNow()));
  co_await document.SetAsync(data);
}

void JV_FirestoreController::OnApplicationQuit() {
  // A service that never became ready leaves Firestore alone at quit.
  if (!IsReady()) return;
  firestore().TerminateAsync();
  firestore().ClearPersistenceAsync();
}

}  // namespace Jorvane
