/*
 * Keeps the list of unanswered PlayFab calls and runs the spinner from it. A request adds an
 * entry, and an answer takes one out, or takes them all out if it is an error of style `error`.
 * While the list has entries, a loop watches the first one, and reports it as failed through the
 * same event that brings real errors, so a time-out and a failure are cleared up along one path.
 */
#include "screens/dialog_canvas/call_watch.h"

#include <algorithm>

#include "core/log/debug.h"
#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "ui/kit/basics.h"

namespace Jorvane {

void CallWatch::HandlePlayfabLoadingPromptRequest(PlayFabAPIMethods method, bool silent) {
  if (waitingOnRequests.empty()) playfabLoadingPrompt->RaiseLoadingPrompt(silent);
  waitingOnRequests.push_back({method, Time::Scaled()});
  // The loop ends by itself once the list is empty, so it is started again only when it has
  // finished; two loops would report the same call twice. The entry has to be in the list first,
  // or the loop would end at once.
  if (timeOutCallback_.IsDone()) timeOutCallback_ = OutgoingApiTimeoutCallback();
}

void CallWatch::HandleCallbackSuccess(const std::string&, PlayFabAPIMethods method,
                                      MessageDisplayStyle) {
  CloseLoadingPrompt(method);
}

void CallWatch::HandleCallbackError(const std::string& details, PlayFabAPIMethods method,
                                    MessageDisplayStyle style) {
  if (style == MessageDisplayStyle::error) return CloseLoadingPromptAfterError();
  CloseLoadingPrompt(method);
  Debug::LogWarning(fmt::format("CALLBACK ERROR: {}: {}", method, details));
}

void CallWatch::HandleLoadingPromptRequest(bool silent) {
  if (waitingOnRequests.empty()) loadingPrompt->RaiseLoadingPrompt(silent);
}

// The spinner goes with the first answer, although other calls may be outstanding.
void CallWatch::CloseLoadingPrompt(PlayFabAPIMethods method) {
  // A matching method outranks any time, and the later time decides among matches. With A sent at
  // 3, B at 5 and A at 4, an answer to A removes the A sent at 4.
  const auto newest = std::ranges::max_element(waitingOnRequests, {}, [&](const auto& request) {
    return std::pair(request.method == method, request.outgoingGameTime);
  });
  // An empty list gives `end()`, and a list without this method gives some other call's entry.
  // Either way the answer, perhaps one that came after its time-out, changes nothing.
  if (newest == waitingOnRequests.end() || newest->method != method) return;
  waitingOnRequests.erase(newest);
  playfabLoadingPrompt->CloseLoadingPrompt();
}

void CallWatch::CloseLoadingPromptAfterError() {
  waitingOnRequests.clear();
  playfabLoadingPrompt->CloseLoadingPrompt();
}

Task<> CallWatch::OutgoingApiTimeoutCallback() {
  while (!waitingOnRequests.empty()) {
    // The error comes back to this component and empties the list.
    const OutgoingAPICounter oldest = waitingOnRequests.front();
    // Entries are appended as they are sent, so the front one is due first. With a limit of 10, a
    // call sent at 5 is reported on the first pass after 15.
    if (Time::Scaled() > oldest.outgoingGameTime + timeOutLength) {
      PF_Bridge::RaiseCallbackError(
          fmt::format("API Call: {} Timed out after {} seconds.", oldest.method, timeOutLength),
          oldest.method, MessageDisplayStyle::error);
    }
    Debug::Log(static_cast<long>(Time::Scaled()) % 2 == 0 ? "Tick" : "Tock");
    co_await Delay(1);
  }
}

SceneObject& CallWatchTemplate(SceneObject& parent) {
  SceneObject& root = kit::ScreenCanvas(parent, "Spinners", kit::Layer::Spinner);
  auto& watch = root.Add<CallWatch>();
  watch.loadingPrompt = LoadingPromptTemplate(root, "LoadingPrompt");
  watch.playfabLoadingPrompt = LoadingPromptTemplate(root, "PlayfabLoadingPrompt");
  return root;
}

}  // namespace Jorvane
