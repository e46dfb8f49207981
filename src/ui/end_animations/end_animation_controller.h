#pragma once

#include <string>

#include "core/services/scene_singleton.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"

namespace Jorvane {

// Bit 0 says that the game has ended, bit 1 that it was lost.
enum class AnimType { WinRound = 0, WinGame = 1, LoseRound = 2, LoseGame = 3 };

// Plays the full-screen animation that ends a round.
class EndAnimationController : public SceneSingleton<EndAnimationController> {
 public:
  EndAnimationController();

  // Their roots carry a `BaseAnimation`.
  Template WinAnimationTemplate;
  Template LoseAnimationTemplate;

  // Completes when the animation has run out, or been tapped away, and has faded. The texts are
  // markup; for a loss, an empty one is replaced by a word of comfort.
  Task<> PlayAnimation(AnimType animType, std::string customMsg, std::string customMsgAdditional);

 protected:
  void OnCreate() override;

 private:
  Ref<SceneObject> canvas_;
};

}  // namespace Jorvane
