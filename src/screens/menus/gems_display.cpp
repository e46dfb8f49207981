/*
 * Shows the gem balance in a pill and animates each change to it. While the component is enabled,
 * currency events reach HandleOnUpdateVC: a zero difference writes the balance at once, any other
 * starts the credit or debit animation after a delay. Both animations share one floating label,
 * whose parent lane clips it only for a debit, and both refresh the balance partway through. The
 * balance is read from the user data at that moment, under the short code kept from the latest
 * event.
 */
#include "screens/menus/gems_display.h"

#include "app/adapter/jorvane_adapter.h"
#include "platform/engine/waits.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

constexpr float kDelayBeforeAnimation = 0.5f;
constexpr float kBalancePopDuration = 0.5f;

}  // namespace

void GemsDisplay::OpenStore() {
  DialogCanvasController::RequestFloatingStorePrompt(JorvaneAdapter::MainPlayfabGemStore(), "", 0);
}

void GemsDisplay::SetActive(bool active) {
  parent->SetActive(active && JorvaneAdapter::GemEnabled());
}

void GemsDisplay::HandleOnUpdateVC(const VirtualCurrency& vc, int diff) {
  // Stored before the branch, because ShowBalance finds the amount by this code, both at once and
  // later from the animations.
  shortCode_ = vc.shortCode;
  if (diff == 0) return ShowBalance();
  CallAfter(*this, kDelayBeforeAnimation,
            [this, diff] { diff > 0 ? AnimateCredit(diff) : AnimateDebit(diff); });
}

void GemsDisplay::AnimateCredit(int diff) {
  AnimateGemImage();
  const float duration = creditTxtAnimDuration;
  // With the 44-point lane the label starts at -22 and rises to 0, fading all the way. Clipping is
  // off, so it can be seen while it is still partly below the lane.
  const float lane = ShowChange(fmt::format("+{}", diff), /*clipped=*/false, duration);
  LayoutRect& label = txtGemsAnimated->Rect().SetAnchoredPosition({0, -lane / 2});
  tween::MoveAnchored(label, Axis::Vertical, 0, duration);
  tween::Fade(*txtGemsAnimated, 0, duration);
  // At the default 0.8 s this fires after 0.64 s, when the label has nearly faded out.
  CallAfter(*this, duration * 0.8f, [this] { RefrehGemsCount(); });
}

void GemsDisplay::AnimateDebit(int diff) {
  AnimateGemImage();
  const float half = debitTxtAnimDuration / 2;
  // A negative number brings its own minus sign, so no prefix is added here as there is for a
  // credit.
  const float lane = ShowChange(std::to_string(diff), /*clipped=*/true, debitTxtAnimDuration);
  LayoutRect& label = txtGemsAnimated->Rect().SetAnchoredPosition({});
  // The drop has two halves of 0.4 s by default: from 0 to -22 slowing down, then from -22 to -44
  // speeding up and fading. The balance changes at the pause between them, and the mask cuts the
  // label off as it leaves the lane.
  tween::MoveAnchored(label, Axis::Vertical, -lane / 2, half)
      .Eased(Ease::OutQuad)
      .OnComplete(*this, [this, lane, half] {
        RefrehGemsCount();
        tween::MoveAnchored(txtGemsAnimated->Rect(), Axis::Vertical, -lane, half)
            .Eased(Ease::InQuad);
        tween::Fade(*txtGemsAnimated, 0, half).Eased(Ease::InQuad);
      });
}

void GemsDisplay::AnimateGemImage() {
  // A second change may arrive while the icon still moves. Its old tweens are cancelled first, and
  // scale and rotation are then set afresh, since a cancelled tween can leave them midway.
  tween::CancelAll(imgGems->Object());
  LayoutRect& icon = imgGems->Rect().SetScale(gemImgScaleAmount).SetRotation(0);
  // Each shake gets an equal share of the time: 1 s over 5 shakes is 0.2 s each. The scale is back
  // to 1 after half the time.
  tween::Rotate(icon, gemImgShakeDeg, gemImgAnimDuration / gemImgShakeCount)
      .Eased(Ease::Shake)
      .Looped(gemImgShakeCount)
      .OnComplete([&icon] { icon.SetRotation(0); });
  tween::Scale(icon, 1, gemImgAnimDuration / 2);
}

void GemsDisplay::RefrehGemsCount() {
  ShowBalance();
  tween::Scale(txtGems->Rect().SetScale(gemImgScaleAmount), 1, kBalancePopDuration);
}

void GemsDisplay::OnCreate() {
  // Goes through the gem switch, so the display hides itself when gems are off. The template's
  // fields must be set by the time this runs.
  SetActive(true);
  if (btnGoToStore) btnGoToStore->onClick.Subscribe(OpenStore);
}

void GemsDisplay::OnEnable() {
  JorvaneAdapter::OnVCAmountChangedEvent.Subscribe(*this, &GemsDisplay::HandleOnUpdateVC);
  // The balance may have changed while nobody was listening.
  if (UserData::IsLoaded()) HandleOnUpdateVC(UserData::wallet().mainCurrency(), 0);
}

void GemsDisplay::OnDisable() {
  JorvaneAdapter::OnVCAmountChangedEvent.Unsubscribe(*this);
}

void GemsDisplay::ShowBalance() {
  // If no currency has the remembered code, the text stays as it was.
  for (const VirtualCurrency& currency : UserData::wallet().vCurrencies) {
    if (currency.shortCode == shortCode_) txtGems->SetText(std::to_string(currency.amount()));
  }
}

float GemsDisplay::ShowChange(std::string text, bool clipped, float duration) {
  SceneObject& lane = *txtGemsAnimated->Object().Parent();
  lane.Require<Mask>().SetEnabled(clipped);
  txtGemsAnimated->SetText(std::move(text));
  // The previous animation faded the label to 0, so it must be made opaque again before it is
  // shown.
  txtGemsAnimated->SetAlpha(1);
  txtGemsAnimated->Object().SetActive(true);
  CallAfter(*this, duration, [this] { txtGemsAnimated->Object().SetActive(false); });
  return lane.Rect().Height();
}

SceneObject& GemsDisplayTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kPillHeight = 32;
  constexpr Vec2 kLane{72, 44};
  const Font font = Type::Heading.Weighted(FontWeight::Bold).Centered().OneLine();

  SceneObject& root = Row(parent, "Gems", 6, {10, 5, 0, 0});
  // The row is as tall as a touch target, while the pill is inset above and below to 32 points, so
  // the tap area is larger than what is drawn.
  root.Rect().Place(Anchor::Right, {-Space::Medium, 0}, {0, kTouchTarget});
  root.Add<SizeFitter>(Axis::Horizontal);
  Overlay(root, "Pill", Ink::Smoke, {.radius = Shape::kRound})
      .Rect()
      .Fill(Padding::Symmetric(0, (kTouchTarget - kPillHeight) / 2));

  auto& display = root.Add<GemsDisplay>();
  display.parent = root;
  display.btnGoToStore = MakeButton(root);
  display.imgGems = GemIcon(root, 20).Object().Get<Image>();
  display.txtGems = PlainText(root, "Amount", font, Ink::OnDark);
  Wishes(display.txtGems->Object()).SetWidth({.min = 22});
  Icon(Sized(Box(root, "More", Ink::Glass, {.radius = Shape::kRound}).Object(), {22, 22}), "plus",
       Ink::OnDark, 16);

  // Just under the pill.
  SceneObject& lane = Group(root, "Lane");
  // Outside the row's layout, so the lane neither widens the row nor moves its neighbours; it is
  // placed by hand instead.
  Wishes(lane).SetIgnored(true);
  lane.Rect().Place(Anchor::Bottom, {0, Space::Tiny - kLane.y}, kLane);
  lane.Add<Mask>();
  display.txtGemsAnimated =
      PlainText(lane, "Change", font.Sized(18).Aligned(Anchor::Top), JV_Color::pwkWhite);
  display.txtGemsAnimated->Object().SetActive(false);
  return root;
}

}  // namespace Jorvane
