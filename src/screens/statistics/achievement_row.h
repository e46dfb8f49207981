#pragma once

#include "content/bundles/image_ab.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "userdata/achievements/user_achievements.h"

namespace Jorvane {

// One achievement: its name, how far the player has got, and the gems it awards. Green once done.
class AchievementRow : public Component {
 public:
  // `ach` must outlive the row.
  void Init(const JV_Achievement& ach);

  Ref<Label> txtName;
  Ref<Label> txtProgressPerc;
  Ref<Label> txtProgress;
  Ref<Label> txtGemsAwarded;
  Ref<Image> tbdImage;  // what is still to be done
  Ref<Image> backImage;
  Ref<Image> imgProgress;  // filled from the left
  Ref<ImageAB> imgIconAB;
  const JV_Achievement* achievementRef = nullptr;
};

SceneObject& AchievementRowTemplate(SceneObject& parent);

}  // namespace Jorvane
