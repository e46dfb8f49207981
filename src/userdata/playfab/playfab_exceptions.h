#pragma once

#include <stdexcept>

#include "core/net/internet_connection.h"
#include "platform/sdk/playfab.h"
#include "userdata/playfab/playfab_api_methods.h"

namespace Jorvane {

// PlayFab refused a request, or could not be reached.
struct PlayfabOperationErrorException : std::runtime_error {
  explicit PlayfabOperationErrorException(const sdk::PlayFabError& error)
      : std::runtime_error(fmt::format("Playfab {} Exception ({}): {}", error.ApiEndpoint,
                                       EnumName(error.Error), error.GenerateErrorReport())),
        playfabError(error) {}

  sdk::PlayFabError playfabError;
};

// The online test before a login has failed.
struct PlayfabOperationNoInternetReachException : NoInternetReachException {
  explicit PlayfabOperationNoInternetReachException(PlayFabAPIMethods operation)
      : NoInternetReachException(EnumName(operation)) {}
};

}  // namespace Jorvane
