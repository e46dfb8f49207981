#pragma once

#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "ui/dialogs/loading_prompt.h"
#include "userdata/playfab/pf_bridge.h"

namespace Jorvane {

// A request that PlayFab has not answered yet.
struct OutgoingAPICounter {
  PlayFabAPIMethods method{};
  double outgoingGameTime = 0;
};

// The dialog canvas's two spinners, and its book of outstanding PlayFab calls. The calls have no
// time-out of their own, so a watchdog frees the screen of one that hangs; the call itself goes on.
class CallWatch : public Component {
 public:
  void HandlePlayfabLoadingPromptRequest(PlayFabAPIMethods method, bool silent);
  void HandleCallbackSuccess(const std::string& details, PlayFabAPIMethods method,
                             MessageDisplayStyle style);
  void HandleCallbackError(const std::string& details, PlayFabAPIMethods method,
                           MessageDisplayStyle style);
  // The generic spinner gives way to PlayFab's.
  void HandleLoadingPromptRequest(bool silent);
  void HandleCloseLoadingPrompt() { loadingPrompt->CloseLoadingPrompt(); }

  Ref<LoadingPromptController> loadingPrompt;
  Ref<LoadingPromptController> playfabLoadingPrompt;
  float timeOutLength = 10;                           // seconds of game time
  std::vector<OutgoingAPICounter> waitingOnRequests;  // oldest first

 private:
  void CloseLoadingPrompt(PlayFabAPIMethods method);
  void CloseLoadingPromptAfterError();
  Task<> OutgoingApiTimeoutCallback();

  Task<> timeOutCallback_;
};

SceneObject& CallWatchTemplate(SceneObject& parent);

}  // namespace Jorvane
