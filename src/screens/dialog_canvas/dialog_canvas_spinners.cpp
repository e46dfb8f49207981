#include <functional>

#include "screens/dialog_canvas/call_watch.h"
#include "screens/dialog_canvas/dialog_canvas.h"

namespace Jorvane {

void DialogCanvas::ServeSpinners() {
  // A child of this canvas, so it lasts as long as the handlers do.
  CallWatch* watch = callWatch.Get();
  Serve(RaisePlayfabLoadingPromptRequest,
        std::bind_front(&CallWatch::HandlePlayfabLoadingPromptRequest, watch));
  Serve(PF_Bridge::OnPlayfabCallbackSuccess,
        std::bind_front(&CallWatch::HandleCallbackSuccess, watch));
  Serve(PF_Bridge::OnPlayFabCallbackError, std::bind_front(&CallWatch::HandleCallbackError, watch));
  Serve(RaiseLoadingPromptRequest,
        [watch](JorvaneOperations, bool silent) { watch->HandleLoadingPromptRequest(silent); });
  Serve(RaiseCloseLoadingPromptRequest, [watch] { watch->HandleCloseLoadingPrompt(); });
}

}  // namespace Jorvane
