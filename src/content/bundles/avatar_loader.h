#pragma once

#include "content/bundles/scene_object_ab.h"

namespace Jorvane {

enum class AvatarIdentifier { East, West, North, South };

class IAvatarCreator {
 public:
  virtual void Setup(AvatarIdentifier identifier) = 0;

 protected:
  ~IAvatarCreator() = default;
};

// Tells each avatar that `sceneObjectAB` creates which seat it is for.
class JV_AvatarLoader : public Component {
 public:
  Ref<JV_SceneObjectAB> sceneObjectAB;
  AvatarIdentifier identifier = AvatarIdentifier::East;

 private:
  void OnCreate() override;
};

}  // namespace Jorvane
