#include "content/localization/localized_button.h"
#include "platform/engine/waits.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/rules/rules_sheet.h"
#include "ui/kit/frames.h"

namespace Jorvane {
namespace {

// At most one at a time: a second request replaces the first.
Ref<JV_ModalWindowBottomSheet> howToPlay;

// Once the sheet has left the window stack, so that what comes next may change the scene. A sheet
// closed while it still slides in is not shown yet, and not hiding yet either.
Task<> AfterHidden(Ref<JV_ModalWindowBottomSheet> sheet, std::function<void()> then) {
  co_await WaitUntil([sheet] {
    return !sheet || (!sheet->shown() && !sheet->animatingShowing() && !sheet->animatingHiding());
  });
  then();
}

}  // namespace

void DialogCanvas::ServeOnboarding() {
  Serve(RaiseHowToPlayRequest, [this](const std::function<void()>& onDone) {
    if (howToPlay) howToPlay->Hide();
    auto& rules = Instantiate<JV_RulesSheet>(RulesSheetTemplate, *bottomSheetsParent);
    JV_ModalWindowBottomSheet& sheet = *rules.bottomSheet;
    kit::WindowButton(sheet, "LetsPlay", "GM_Onboarding_Play").onClick.Subscribe(sheet, [&sheet] {
      sheet.OnCloseClicked();
    });
    sheet.Closed.Subscribe(sheet, [&sheet, onDone] { AfterHidden(sheet, onDone); });
    rules.Prompt();
    sheet.txtTitle->Set("GM_Onboarding_Title");
    howToPlay = sheet;
  });
}

}  // namespace Jorvane
