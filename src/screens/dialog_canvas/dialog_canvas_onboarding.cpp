#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/rules/rules_sheet.h"
#include "ui/kit/frames.h"

namespace Jorvane {
namespace {

// At most one at a time: a second request replaces the first.
Ref<JV_ModalWindowBottomSheet> howToPlay;

}  // namespace

void DialogCanvas::ServeOnboarding() {
  Serve(RaiseHowToPlayRequest, [this](const std::function<void()>& onDone) {
    if (howToPlay) howToPlay->Hide();
    auto& rules = Instantiate<JV_RulesSheet>(RulesSheetTemplate, *bottomSheetsParent);
    JV_ModalWindowBottomSheet& sheet = *rules.bottomSheet;
    kit::WindowButton(sheet, "LetsPlay", "GM_Onboarding_Play").onClick.Subscribe(sheet, [&sheet] {
      sheet.OnCloseClicked();
    });
    sheet.Closed.Subscribe(sheet, onDone);
    rules.Prompt();
    sheet.txtTitle->Set("GM_Onboarding_Title");
    howToPlay = sheet;
  });
}

}  // namespace Jorvane
