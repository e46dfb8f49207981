/*
 * Binds the requests for confirmations, the CCPA notice and error messages.
 */
#include "screens/consent/ccpa_notice.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "ui/dialogs/confirmation_popup.h"

namespace Jorvane {

void DialogCanvas::ServePrompts() {
  Serve(RaiseConfirmationPromptRequest, [this](const ConfirmationRequest& request) {
    Instantiate<JV_ConfirmationPopup>(ConfirmationPopupTemplate, *confirmationParent)
        .Prompt(request);
  });
  Serve(RaiseCCPANoticeRequest,
        [this] { Instantiate<JV_CCPANotice>(CCPANoticeTemplate, *CCPANoticeParent).Prompt(); });
  Serve(RaiseErrorPromptRequest, [](const std::string& errorMessage) {
    // An error has no window of its own: it is passed on as a confirmation request with a fixed
    // title and the message as its text.
    RequestConfirmationPrompt({.title = "Ooooops", .text = errorMessage});
  });
}

}  // namespace Jorvane
