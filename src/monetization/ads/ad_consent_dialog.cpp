/*
 * Asks for consent in two steps inside one popup. A choice is stored and swaps the question for
 * the matching confirmation, and dismissing that hides the popup and reports the stored answer to
 * whoever prompted. The template builds the three panels and wires their buttons to the dialog.
 */
#include "monetization/ads/ad_consent_dialog.h"

#include "core/remote_config/remote_config.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using namespace kit;

// The name serves twice, as the panel's name and as the end of its text key: `Question` reads
// `JV_AdConsent_Question`.
SceneObject& Panel(SceneObject& body, const std::string& name) {
  SceneObject& panel = Column(body, name, Space::Medium);
  Text(panel, "Message", "JV_AdConsent_" + name, Type::Body.Centered());
  return panel;
}

SceneObject& Confirmation(SceneObject& body, const std::string& name, AdConsentDialog& dialog) {
  SceneObject& panel = Panel(body, name);
  TextButton(panel, "btnOK", "JV_AdConsent_Button_Done")
      .onClick.Subscribe(dialog, &AdConsentDialog::Dismiss);
  // Hidden until `Choose` picks this panel or its twin.
  panel.SetActive(false);
  return panel;
}

void OpenPrivacyPolicy() {
  sdk::Get<sdk::Device>().OpenUrl(
      RemoteConfig::GetRCValueStr(RCJorvaneInternal::RCJV_PRIV_COOK_URL));
}

}  // namespace

void AdConsentDialog::Prompt(std::function<void(bool)> onChosen) {
  onChosen_ = std::move(onChosen);
  popup->Show();
}

void AdConsentDialog::Choose(bool consent) {
  consent_ = consent;
  questionPanel->SetActive(false);
  (consent ? yesPanel : noPanel)->SetActive(true);
}

void AdConsentDialog::Dismiss() {
  popup->Hide();
  // The callback leaves its field before it runs, so a second dismissal calls nothing, and a
  // callback that prompts again does not have its new one wiped.
  if (const auto onChosen = std::exchange(onChosen_, nullptr)) onChosen(consent_);
}

SceneObject& AdConsentDialogTemplate(SceneObject& parent) {
  auto [root, popup, body] = Popup(parent, "AdConsentDialog");
  // With no close button, the way out leads through `Choose` and then `Dismiss`.
  popup.showCloseButton = false;
  popup.SetTitle(LocalizationKeyGroup("JV_AdConsent_Title"));
  auto& dialog = root.Add<AdConsentDialog>();
  dialog.popup = popup;

  SceneObject& question = Panel(body, "Question");
  TextButton(question, "btnYes", "JV_AdConsent_Button_Yes").onClick.Subscribe(dialog, [&dialog] {
    dialog.Choose(true);
  });
  TextButton(question, "btnNo", "JV_AdConsent_Button_No", ButtonLook::Secondary)
      .onClick.Subscribe(dialog, [&dialog] { dialog.Choose(false); });
  TextButton(question, "PrivacyPolicy", "JV_AdConsent_Button_Policy", ButtonLook::Quiet)
      .onClick.Subscribe(OpenPrivacyPolicy);

  dialog.questionPanel = question;
  dialog.yesPanel = Confirmation(body, "Yes", dialog);
  dialog.noPanel = Confirmation(body, "No", dialog);
  return root;
}

}  // namespace Jorvane
