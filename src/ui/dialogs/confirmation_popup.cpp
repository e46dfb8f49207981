/*
 * Fills a popup from one request, shows it and passes back a single answer. `Prompt` sets the
 * texts, the illustration and the buttons before it calls `Show`, so the layout is complete when
 * the fade begins. An option button and the backdrop both end in `ConfirmationResultLocal`, while
 * the close button has its own path. The two paths share `answered_`, and whichever comes first
 * wins.
 */
#include "ui/dialogs/confirmation_popup.h"

#include <utility>

#include "core/log/debug.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void JV_ConfirmationPopup::Prompt(const ConfirmationRequest& request) {
  Debug::Log("Dialog for " + request.title);
  // Nothing here sets `answered_` back to false, so an instance serves one `Prompt` and is then
  // destroyed.
  destroyOnClose = true;
  confirmationResult_ = request.responseCallback;
  txtTitle->ForceText(request.title);
  txt->ForceText(request.text);

  // Switches the parent of the image, so that whatever frames the picture goes with it.
  img->Object().Parent()->SetActive(request.imgPath.has_value());
  if (request.imgPath) ShowIllustration(*request.imgPath);
  CreateButtons(request);
  if (request.smallPopup) HalveHeight();

  showTransitionAnimation = hideTransitionAnimation = TransitionAnimation::Fade;
  Show();
}

void JV_ConfirmationPopup::OnCloseClicked() {
  // `exchange` sets the flag and returns its old value, so a second tap during the fade finds true
  // and does nothing.
  if (std::exchange(answered_, true)) return;
  Debug::Log("User closed prompt");
  DialogWindowBase::OnCloseClicked();
  if (confirmationResult_) confirmationResult_(ConfirmationOption::Cancel);
}

void JV_ConfirmationPopup::ShowIllustration(const ABAddress& address) {
  img->Set(address);
  showCloseButton = false;

  SceneObject& title = txtTitle->Object();
  title.SetParent(vGroup->Object());
  // Index 1 makes the title the second child of the group.
  title.SetSiblingIndex(1);
  // It has no close button to keep clear of any more.
  title.Require<Label>().SetMargins({});
  kit::Wishes(title).SetHeight({});

  Padding padding = vGroup->GetPadding();
  padding.top = 16;
  vGroup->SetPadding(padding);
}

void JV_ConfirmationPopup::CreateButtons(const ConfirmationRequest& request) {
  for (const ConfirmationOption option : ConfirmationButton::OptionsIn(request.confOptions)) {
    auto& button = Instantiate<ConfirmationButton>(buttonTemplate, buttonsParent->Object());
    button.Init(option, std::bind_front(&JV_ConfirmationPopup::ConfirmationResultLocal, this),
                option == request.highlightedButton, request.applyDefaultColor,
                request.applyDefaultPlainButtons);
    // `confButtons` keeps the typed components; `buttons` is inherited and takes the plain button
    // of each.
    confButtons.emplace_back(button);
    buttons.push_back(button.btn);
  }
}

// The panel always grows to hold its text; the template gives it only a least height.
void JV_ConfirmationPopup::HalveHeight() {
  LayoutElement& wishes = kit::Wishes(panel->Object());
  // The template's least height of 196 becomes 98. A panel without a minimum counts as 0 and stays
  // there.
  wishes.SetHeight({.min = wishes.Height().min.value_or(0) / 2});
}

void JV_ConfirmationPopup::ConfirmationResultLocal(ConfirmationOption option) {
  if (std::exchange(answered_, true)) return;
  Debug::Log("User Pressed" + EnumName(option));
  Hide();
  if (confirmationResult_) confirmationResult_(option);
}

SceneObject& ConfirmationPopupTemplate(SceneObject& parent) {
  constexpr float kLeastHeight = 196;
  auto [root, popup, body] = kit::Popup<JV_ConfirmationPopup>(parent, "ConfirmationPopup");
  kit::Wishes(popup.panel->Object()).SetHeight({.min = kLeastHeight});
  popup.txt = kit::Text(body, "Text", "", kit::Type::Body.Centered(), kit::Ink::Muted);
  // The text takes up the height that is left over when the panel is taller than its content.
  kit::Wishes(popup.txt->Object()).SetHeight({.flexible = 1});
  return root;
}

}  // namespace Jorvane
