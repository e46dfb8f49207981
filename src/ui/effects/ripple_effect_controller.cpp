/*
 * Watches for a new pointer press, walks the hits beneath it and starts the wave on the first one
 * that has both a button and a mask. The wave's object moves into that button while it spreads,
 * then goes back under the canvas, hidden and at zero scale.
 */
#include "ui/effects/ripple_effect_controller.h"

#include "platform/engine/input.h"
#include "platform/widgets/fade_group.h"
#include "platform/widgets/mask.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/widget_tweens.h"

namespace Jorvane {
namespace {

constexpr Color kWaveColor{0.9f, 0.9f, 0.9f, 1};
constexpr float kFinalScale = 2.7f;

}  // namespace

void RippleEffectController::OnCreate() {
  if (!obj) return;
  obj->Object().SetActive(false);
  obj->Object().GetOrAdd<LayoutElement>().SetIgnored(true);
}

void RippleEffectController::OnUpdate() {
  if (!obj || !Input::WasPointerPressedThisFrame()) return;
  const Vec2 point = Input::PointerPosition();
  for (SceneObject* hit : HitTest(point)) {
    // A hit that input cannot reach ends the search, so nothing behind it ripples.
    if (!InputReaches(*hit)) return;
    if (hit->Get<Button>() && hit->Get<Mask>()) return Spread(*hit, point);
  }
}

void RippleEffectController::Spread(SceneObject& button, Vec2 worldPoint) {
  // A press may come while the last wave is still spreading, so colour and scale must be put back
  // first.
  ResetWave();
  SceneObject& wave = obj->Object();
  wave.SetParent(button, SceneObject::Keep::Layout);
  wave.Rect().SetWorldPosition(worldPoint);
  wave.SetActive(true);

  tween::Fade(*obj, 0, animateDuration).Eased(Ease::OutQuad);
  // Lasts as long as the fade, so its end can stand for the end of both.
  tween::Scale(wave.Rect(), kFinalScale, animateDuration)
      .Eased(Ease::OutQuad)
      .OnComplete(*this, [this] { ResetWave(); });
}

// Back under the canvas, so that it does not go with the button when that is destroyed.
void RippleEffectController::ResetWave() {
  if (!obj) return;
  obj->Object().SetActive(false);
  obj->Rect().SetScale(0);
  obj->SetColor(kWaveColor);
  if (CanvasMain) obj->Object().SetParent(*CanvasMain, SceneObject::Keep::Layout);
}

}  // namespace Jorvane
