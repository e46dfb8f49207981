#pragma once

#include "platform/widgets/image.h"

namespace Jorvane {

// Spreads a wave from where a button with a `Mask` is pressed, inside that button.
class RippleEffectController : public Component {
 public:
  // The one wave, which every press takes over.
  Ref<Image> obj;
  // Where the wave waits between presses.
  Ref<SceneObject> CanvasMain;
  float animateDuration = 0.4f;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Spread(SceneObject& button, Vec2 worldPoint);
  void ResetWave();
};

}  // namespace Jorvane
