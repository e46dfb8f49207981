#pragma once

#include <vector>

#include "content/bundles/object_ab.h"

namespace Jorvane {

// Gives the particle system on its own object the sprites that are found, in their order.
class JV_ParticlesTextureSheetAnimationAB : public ObjectAB {
 public:
  void LoadAssets() override;

  std::vector<PathAB> textureSheetSprites;

 private:
  void RemovePathABListeners() override;
};

}  // namespace Jorvane
