#pragma once

#include "ui/end_animations/base_animation.h"

namespace Jorvane {

// A star for a round, a cup for a game, in a burst of rays and confetti.
class WinAnimation : public BaseAnimation {
 public:
  AnimationEntity Logo;
  AnimationEntity PrimaryCircularElement;
  AnimationEntity SecondaryCircularElement;
  AnimationEntity CustomizationText;

 private:
  std::vector<AnimationEntity> AnimationEntities() const override;
  void SetAnimType(AnimType type) override;
  void SetCustomMessage(const std::string& customMessage,
                        const std::string& customMessageAdditional) override;
  float StartPlay() override;
};

SceneObject& WinOverlayTemplate(SceneObject& parent);

}  // namespace Jorvane
