/*
 * Static events through which the code that sends PlayFab requests reports to listeners it does
 * not know. `PlayfabUtils` raises the start event before it sends a request, then one of the two
 * outcome events.
 */
#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/sdk/playfab.h"
#include "userdata/playfab/playfab_api_methods.h"

namespace Jorvane {

enum class MessageDisplayStyle { none, success, context, error };

// Tells whoever shows the loading prompt how PlayFab's requests are going.
class PF_Bridge {
 public:
  using CallbackSuccess =
      Event<const std::string& /*details*/, PlayFabAPIMethods, MessageDisplayStyle>;
  using PlayFabErrorHandler = CallbackSuccess;

  // A call that has to log in first raises this twice, for `GenericLogin` and then for its own
  // method.
  static inline Event<PlayFabAPIMethods, bool /*silent*/> OnRequestStarted;
  static inline CallbackSuccess OnPlayfabCallbackSuccess;
  static inline PlayFabErrorHandler OnPlayFabCallbackError;

  static void RaiseCallbackSuccess(const std::string& details, PlayFabAPIMethods method,
                                   MessageDisplayStyle style) {
    OnPlayfabCallbackSuccess.Raise(details, method, style);
  }
  static void RaiseCallbackError(const std::string& details, PlayFabAPIMethods method,
                                 MessageDisplayStyle style) {
    OnPlayFabCallbackError.Raise(details, method, style);
  }
  // Names the method `Generic`, whatever has failed.
  static void PlayFabErrorCallback(const sdk::PlayFabError& error) {
    // Listeners therefore cannot pair a failure with its start event by method.
    RaiseCallbackError(error.ErrorMessage, PlayFabAPIMethods::Generic, MessageDisplayStyle::error);
  }
};

}  // namespace Jorvane
