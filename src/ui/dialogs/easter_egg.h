#pragma once

#include <functional>

#include "platform/engine/scene_object.h"

namespace Jorvane {

// Turns a quick series of taps on a secret spot into a signal.
class EasterEgg : public Component {
 public:
  // The template binds the spot's tap to this.
  void OnClick();
  void ShowEasterEgg();
  void ResetCounter() { noOfSimClicks_ = 0; }

  Ref<SceneObject> parent;  // optional: hidden until the gesture fires
  int targetSimClicks = 7;
  float resetTimeoutDuration = 0.35f;  // the longest pause between two taps, in game time
  std::function<void()> OnEasterEggClicked;

 private:
  void OnCreate() override;

  int noOfSimClicks_ = 0;
};

}  // namespace Jorvane
