/*
 * Decides how a result looks and sounds, and plays it to the end. Both losses share an overlay and
 * a jingle, while the two wins differ in their jingle. `OnCreate` must have run before
 * `PlayAnimation`, because the overlay is made on the canvas created there.
 */
#include "ui/end_animations/end_animation_controller.h"

#include "content/audio/sound_effects.h"
#include "content/localization/localization_controller.h"
#include "ui/end_animations/lose_animation.h"
#include "ui/end_animations/win_animation.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

SoundEffect JingleOf(AnimType type) {
  if (type == AnimType::WinRound) return SoundEffect::WinRound;
  return type == AnimType::WinGame ? SoundEffect::WinGame : SoundEffect::Lose;
}

}  // namespace

EndAnimationController::EndAnimationController()
    : WinAnimationTemplate(WinOverlayTemplate), LoseAnimationTemplate(LoseOverlayTemplate) {}

void EndAnimationController::OnCreate() {
  SceneSingleton::OnCreate();
  canvas_ = kit::ScreenCanvas(Object(), "Canvas", kit::Layer::SceneWindows);
}

Task<> EndAnimationController::PlayAnimation(AnimType animType, std::string customMsg,
                                             std::string customMsgAdditional) {
  const bool lost = animType == AnimType::LoseRound || animType == AnimType::LoseGame;
  // Each text is checked by itself, so a custom one can stand beside a default one. A win keeps
  // its empty texts.
  if (lost && customMsg.empty()) {
    customMsg =
        JV_LocalizationController::GetString(JV_Localization_Key::JV_EndAnimation_Lose_Message);
  }
  if (lost && customMsgAdditional.empty()) {
    customMsgAdditional = JV_LocalizationController::GetString(
        JV_Localization_Key::JV_EndAnimation_Lose_Message_Additional);
  }
  PlaySound(JingleOf(animType));
  // Each call makes a new overlay, which destroys itself at the end of `Play`, so no reference is
  // kept.
  co_await Instantiate<BaseAnimation>(lost ? LoseAnimationTemplate : WinAnimationTemplate, *canvas_)
      .Init(animType, customMsg, customMsgAdditional)
      .Play();
}

}  // namespace Jorvane
