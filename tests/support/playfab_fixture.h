#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/backend_fixture.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {

// A new player who has not logged in to the embedded PlayFab yet.
class PlayfabTest : public BackendTest {
 protected:
  explicit PlayfabTest(drive::Settings settings = {}) : BackendTest(std::move(settings)) {
    Relaunch();
  }

  // Reads the user data again, and forgets the login.
  void Relaunch() {
    RestartServices();
    sdk::Get<sdk::PlayFabClientAPI>().TitleId = "title";
    UserData::InitUserData();
  }

  // Sends a request as the player.
  template <typename Result, typename Request>
  Result Call(PlayfabUtils::PlayfabTask<Result, Request> task,
              std::type_identity_t<Request> request) {
    return Await(
        PlayfabUtils::PlayfabCall(PlayFabAPIMethods::Generic, task, std::move(request), false));
  }

  std::vector<std::string> CallNames() const {
    std::vector<std::string> names;
    for (const Json& call : CallsTo("playfab")) names.push_back(call["call"]);
    return names;
  }

  struct Listener : Tracked {
  } listener;  // owns the test's subscriptions
};

}  // namespace Jorvane
