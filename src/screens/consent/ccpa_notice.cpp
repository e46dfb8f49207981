/*
 * Builds and runs the bottom sheet with the Californian privacy notice. `Prompt` sets the title,
 * wires the buttons, fills in the text and registers the user and the legal notices before the
 * sheet is shown. The player can then close it or withdraw consent, which leads to the consent
 * screen's state.
 */
#include "screens/consent/ccpa_notice.h"

#include "app/states/start_up_states.h"
#include "app/states/state_manager.h"
#include "engagement/consent/consent_controller.h"
#include "screens/consent/consent_texts.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/kit/links.h"

namespace Jorvane {

void JV_CCPANotice::Prompt() {
  bottomSheet->txtTitle->Set("JV_Consent_Notice");
  Setup();
  bottomSheet->Show();
}

void JV_CCPANotice::Setup() {
  bottomSheet->buttons.at(0)->onClick.Subscribe(*this, [this] { bottomSheet->Hide(); });
  WithdrawConsentButton->onClick.Subscribe(*this, &JV_CCPANotice::OnWithdrawConsentButtonClicked);
  Content->SetText(CCPANoticeText(LinkColor));

  auto& consent = JV_ConsentController::instance();
  // Runs as part of showing the notice and does not wait for a button.
  consent.RegisterUser();
  consent.RegisterLocalLegalNotices();
}

void JV_CCPANotice::OnWithdrawConsentButtonClicked() {
  bottomSheet->Hide();
  JV_ConsentController::instance().WithdrawConsent();
  StateManager::instance().SetState<GDPRState>();
}

SceneObject& CCPANoticeTemplate(SceneObject& parent) {
  using namespace kit;
  auto sheet = BottomSheet(parent, "CCPANotice", JV_ModalWindowBottomSheetType::SMALL);
  sheet.window.showCloseButton = false;
  WindowButton(sheet.window, "Close", "JV_Generic_Button_Continue");

  auto& notice = sheet.root.Add<JV_CCPANotice>();
  // `Setup` reads these fields, so they must be filled before `Prompt` is called. It takes the
  // sheet's button at index 0 as the one that closes.
  notice.bottomSheet = sheet.window;
  notice.LinkColor = Ink::Primary.Resolve();
  SceneObject& list = ContentList(sheet.body, "Content", Space::Large);
  notice.Content = PlainText(list, "Text", Type::Body);
  OpenLinksOnTap(notice.Content->Object());
  notice.WithdrawConsentButton = TextButton(
      list, "WithdrawConsent", "JV_Consent_CCPA_Withdraw_Consent", ButtonLook::Secondary);
  return sheet.root;
}

}  // namespace Jorvane
