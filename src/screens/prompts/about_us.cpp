/*
 * Builds the about window and keeps its texts up to date. The template wires the parts once, while
 * OnBeforeShow fills in the title, the body with its links, the picture and the label of the
 * withdraw button at each showing. A tap on that button only opens a question; its answer reaches
 * ActOnWithdrawal, by way of the window if it still exists and directly if not.
 */
#include "screens/prompts/about_us.h"

#include "app/states/start_up_states.h"
#include "app/states/state_manager.h"
#include "content/bundles/image_ab.h"
#include "content/localization/localization_controller.h"
#include "content/localization/localized_button.h"
#include "core/remote_config/remote_config.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/consent/geo_location_controller.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"
#include "ui/kit/links.h"

namespace Jorvane {
namespace {

using Texts = JV_LocalizationController;

std::string LinkTo(LegalNoticeIdentifier notice) {
  return JV_ConsentController::instance().GetLegalNotice(notice);
}

// Needs nothing from the window, so it also works once that is gone. An answer other than Yes,
// None included, leaves both the consent and the app's state as they are.
void ActOnWithdrawal(ConfirmationOption answer) {
  if (answer != ConfirmationOption::Yes) return;
  JV_ConsentController::instance().WithdrawConsent();
  StateManager::instance().SetState<GDPRState>();
}

}  // namespace

void JV_AboutUs::OnBeforeShow() {
  JV_ModalWindowPopup::OnBeforeShow();
  txtTitle->ForceText(Texts::GetString("JV_AboutUs_Title"));
  txt->SetText(Texts::GetString(
      "JV_AboutUs_Body", {RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_PWK_URL),
                          LinkTo(LegalNoticeIdentifier::COOKIE_POLICY),
                          LinkTo(LegalNoticeIdentifier::TERMS_CONDITIONS), linkColor.ToHexRgb()}));

  img->Object().Parent()->SetActive(true);
  img->Set({"jv_illustrations", "ComingSoonImg"});
  // The title becomes the second child of the group, as indexes count from 0. Doing this again at
  // a later showing puts it in the same place.
  SceneObject& title = txtTitle->Object();
  title.SetParent(vGroup->Object());
  title.SetSiblingIndex(1);

  // This runs before each showing, so the old handler has to go first. Otherwise a second showing
  // would leave two, and one tap would ask twice.
  withdrawConsentButton->onClick.Clear();
  withdrawConsentButton->onClick.Subscribe(*this, &JV_AboutUs::WithdrawConsent);
  const bool californian = JV_GeoLocationController::instance().GeoData().IsCalifornian();
  withdrawConsentButton->Object().Require<LocalizedButton>().txt->ForceText(Texts::GetString(
      californian ? "JV_Consent_CCPA_Withdraw_Consent" : "JV_Consent_GDPR_Withdraw_Consent"));
}

void JV_AboutUs::WithdrawConsent() {
  DialogCanvasController::RequestConfirmationPrompt(
      LocalizationKeyGroup("JV_Consent_Revoke_Confirmation_Title"),
      LocalizationKeyGroup("JV_Consent_Revoke_Confirmation_Content"), std::nullopt,
      ConfirmationOption::Yes | ConfirmationOption::No,
      // The window may have gone while the question was open, and the answer stands all the same.
      [self = Ref(this)](ConfirmationOption result) {
        // The return keeps the two paths apart: a living window hides itself and acts on the
        // answer, and the line below acts only when there is no window.
        if (self) return self->OnWithdrawConsentConfirmationClosed(result);
        ActOnWithdrawal(result);
      },
      ConfirmationOption::None, /*smallPopup=*/false, /*applyDefaultColor=*/true,
      /*applyDefaultPlainButtons=*/false);
}

void JV_AboutUs::OnWithdrawConsentConfirmationClosed(ConfirmationOption result) {
  Hide();
  ActOnWithdrawal(result);
}

SceneObject& AboutUsTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, popup, body] = Popup<JV_AboutUs>(parent, "AboutUs");
  // Has to be set before the window is shown, since OnBeforeShow writes it into the body text as
  // hex.
  popup.linkColor = Ink::Primary.Resolve();
  popup.txt = PlainText(body, "Text", Type::Body.Centered(), Ink::Muted);
  OpenLinksOnTap(popup.txt->Object());
  popup.withdrawConsentButton =
      TextButton(body, "WithdrawConsent", "JV_Consent_GDPR_Withdraw_Consent", ButtonLook::Quiet);
  WindowButton(popup, "OK", "JV_Generic_Button_OK")
      .onClick.Subscribe(popup, &JV_AboutUs::OnCloseClicked);
  return root;
}

}  // namespace Jorvane
