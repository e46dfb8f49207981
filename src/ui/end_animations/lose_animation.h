#pragma once

#include "ui/end_animations/base_animation.h"

namespace Jorvane {

// A small cloud, and a shower of spades.
class LoseAnimation : public BaseAnimation {
 public:
  AnimationEntity CustomizationText;
  AnimationEntity CustomizationTextAdditional;
  // Each grows where it stands, then travels to its anchor. They do not lengthen the play.
  std::vector<AnimationEntity> Items;

 private:
  std::vector<AnimationEntity> AnimationEntities() const override;
  void SetAnimType(AnimType) override {}
  void SetCustomMessage(const std::string& customMessage,
                        const std::string& customMessageAdditional) override;
  float StartPlay() override;
};

SceneObject& LoseOverlayTemplate(SceneObject& parent);

}  // namespace Jorvane
