/*
 * Animates a check mark and a switch as their toggles change. Each first takes on its toggle's
 * current state without animation, then subscribes to changes. A change during an animation
 * carries on from what is on screen, in proportionally less time.
 */
#include "ui/controls/toggles.h"

#include <cmath>

#include "platform/widgets/widget_tweens.h"
#include "ui/palette/color_palette.h"

namespace Jorvane {
namespace {

// The whole way from off to on; the thumb rests at -10 and 10.
constexpr float kThumbTravel = 20;

struct SwitchLook {
  Color track;
  Color thumb;
  float thumbX;
};

SwitchLook LookOf(bool on) {
  using enum JV_Color;
  using enum JV_ColorVariant;
  if (on) return {PaletteColor(primary, variant_60), PaletteColor(primary), kThumbTravel / 2};
  return {PaletteColor(pwkGrey, variant_80), PaletteColor(pwkWhite), -kThumbTravel / 2};
}

}  // namespace

void JV_ToggleCheckmark::OnCreate() {
  ShowAtOnce();
  referenceComponent()->onValueChanged.Subscribe(*this, &JV_ToggleCheckmark::OnValueChanged);
}

void JV_ToggleCheckmark::ShowAtOnce() {
  anim_.Cancel();
  checkmark->SetAlpha(referenceComponent()->IsOn() ? 1 : 0);
}

void JV_ToggleCheckmark::OnValueChanged(bool on) {
  const float target = on ? 1 : 0;
  anim_.Cancel();
  // Turned off again at an alpha of 0.3, the mark fades out in 0.3 of the full duration.
  anim_ =
      tween::Fade(*checkmark, target, animationDuration * std::abs(target - checkmark->Alpha()));
}

void JV_ToggleSwitch::OnCreate() {
  ShowAtOnce();
  referenceComponent()->onValueChanged.Subscribe(*this, &JV_ToggleSwitch::OnValueChanged);
}

void JV_ToggleSwitch::ShowAtOnce() {
  const SwitchLook look = LookOf(referenceComponent()->IsOn());
  // A tween still running would overwrite the values set below.
  CancelTweens();
  switchTrack->SetColor(look.track);
  thumbImg->SetColor(look.thumb);
  thumbParent->SetAnchoredPosition({look.thumbX, thumbParent->AnchoredPosition().y});
}

void JV_ToggleSwitch::OnValueChanged(bool on) {
  const SwitchLook look = LookOf(on);
  const float distance = std::abs(look.thumbX - thumbParent->AnchoredPosition().x);
  // A thumb caught at 5 on its way back to -10 has 15 of 20 to go, and takes three quarters of the
  // duration.
  const float time = animationDuration * distance / kThumbTravel;
  CancelTweens();
  // The colours start a quarter of the time late, and so settle just after the thumb has arrived.
  trackTint_ = tween::Tint(*switchTrack, look.track, time).Delayed(time / 4);
  thumbTint_ = tween::Tint(*thumbImg, look.thumb, time).Delayed(time / 4);
  thumbSlide_ = tween::MoveAnchored(*thumbParent, Axis::Horizontal, look.thumbX, time);
}

void JV_ToggleSwitch::CancelTweens() {
  for (const Tween& tween : {trackTint_, thumbTint_, thumbSlide_}) tween.Cancel();
}

}  // namespace Jorvane
