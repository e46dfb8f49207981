#pragma once

#include <string>

#include "core/services/base_service.h"
#include "platform/sdk/firestore.h"

namespace Jorvane {

// The one door to Firestore. It has nothing to start: being ready only says that the sign-in has
// been tried, and so that readers may begin.
class JV_FirestoreController : public BaseService<JV_FirestoreController> {
 public:
  static sdk::Firestore& firestore();

  sdk::CollectionReference Collection(std::string path) const;

  // Replaces the player's document in "users" by `data`, with "PWK_ID" and "Date_Updated" added.
  // Fails, writing nothing, when `data` has either already.
  Task<> UpdateUserData(std::string PWKID, Json data);

  void OnApplicationQuit() override;
};

}  // namespace Jorvane
