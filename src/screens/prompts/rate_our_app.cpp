/*
 * Takes a star rating and sends the player on according to it. Prompt stores the callback and
 * connects the stars; a tap on a star records it and unlocks the submit button, and submitting
 * redirects, reports and hides. Closing reports as well, and both ways go through Answer, which
 * uses the callback up.
 */
#include "screens/prompts/rate_our_app.h"

#include "content/bundles/image_ab.h"
#include "core/log/debug.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/frames.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 40;
// A star with more than this index asks for a review in the store.
constexpr int kLastLowStar = 2;

}  // namespace

void JV_RateOurApp::Prompt(Callback onRateAppPopupClosed) {
  OnRateAppPopupClosed = std::move(onRateAppPopupClosed);
  // Stays locked until OnStarClicked has recorded a star.
  btnSubmit->SetInteractable(false);

  SceneObject& title = txtTitle->Object();
  title.SetParent(vGroup->Object());
  title.SetSiblingIndex(1);
  txtTitle->Set("JV_RateOurApp_Title");

  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->onClick.Subscribe(*this, [this, i] { OnStarClicked(i); });
  }
  Show();
}

void JV_RateOurApp::OnStarClicked(int starIndex) {
  Debug::LogFormat("Star {0} clicked", starIndex);
  lastStarClicked = starIndex;
  btnSubmit->SetInteractable(true);
  UpdateStars(starIndex);
}

void JV_RateOurApp::UpdateStars(int starIndex) {
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->Object().Find("Star")->Require<Image>().SetColor(i <= starIndex ? kWhite
                                                                              : colorFaded);
  }
}

void JV_RateOurApp::OnSubmitClicked() {
  // Without a chosen star there is nothing to redirect or report, and the popup stays open.
  if (lastStarClicked < 0) return;
  // Indexes start at 0 and the reported count at 1. The fourth star has index 3, which is above 2,
  // so it opens the store and reports 4; the third has index 2, asks for the reason and reports 3.
  lastStarClicked > kLastLowStar ? RedirectToReview() : RedirectToAskTheReason();
  Answer(true, lastStarClicked + 1);
  Hide();
}

// The market scheme is Android's way to open an app's page in the store app, found by the package
// name.
void JV_RateOurApp::RedirectToReview() {
  sdk::Device& device = sdk::Get<sdk::Device>();
  device.OpenUrl("market://details?id=" + device.Facts().packageIdentifier);
}

void JV_RateOurApp::RedirectToAskTheReason() {
  DialogCanvasController::RequestUserFeedbackDialog();
}

// Reports before the base class closes the popup. After a submitted rating the callback is already
// used up, so this adds no second report.
void JV_RateOurApp::OnCloseClicked() {
  Answer(false, 0);
  JV_ModalWindowPopup::OnCloseClicked();
}

// The member is emptied before the call, so a callback that closes the popup or prompts again
// cannot set itself off a second time, and a new callback stored meanwhile is not lost.
void JV_RateOurApp::Answer(bool submitted, int starCount) {
  if (const Callback callback = std::exchange(OnRateAppPopupClosed, nullptr)) {
    callback(submitted, starCount);
  }
}

SceneObject& RateOurAppTemplate(SceneObject& parent) {
  using namespace kit;
  auto [root, popup, body] = Popup<JV_RateOurApp>(parent, "RateOurApp");
  popup.colorFaded = Color::Hex(0x9C8FB0).WithAlpha(0.35f);
  popup.img->Object().Parent()->SetActive(true);
  popup.img->Set({"jv_illustrations", "Popup-RateUs_Img"});

  Text(body, "Message", "JV_RateOurApp_Message", Type::Body.Centered(), Ink::Muted);
  SceneObject& row = Row(body, "Stars", 0, {}, Anchor::Center);
  for (int i = 0; i < kStarCount; ++i) {
    // The group is what takes the tap, and it is larger than the star of 40 inside it. UpdateStars
    // looks that picture up by the name "Star", so the name must stay.
    SceneObject& star = Sized(Group(row, "Star" + std::to_string(i + 1)), {kTouchTarget + 4, 52});
    Picture(star, "Star", {"jorvane", "RateStar"});
    Sized(*star.Find("Star"), {kStarSize, kStarSize}).Require<Image>().SetColor(popup.colorFaded);
    popup.stars.emplace_back(MakeButton(star));
  }

  popup.btnSubmit = WindowButton(popup, "Submit", "JV_RateOurApp_Submit");
  popup.btnSubmit->onClick.Subscribe(popup, &JV_RateOurApp::OnSubmitClicked);
  return root;
}

}  // namespace Jorvane
