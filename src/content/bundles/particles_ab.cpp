/*
 * Rebuilds a particle system's sprite list from the addresses on every load, and unsubscribes
 * those same addresses on removal.
 */
#include "content/bundles/particles_ab.h"

#include "platform/engine/scene_object.h"
#include "platform/widgets/particles.h"

namespace Jorvane {

void JV_ParticlesTextureSheetAnimationAB::LoadAssets() {
  auto& sheet = Object().Require<Particles>().sprites;
  sheet.clear();
  for (PathAB& path : textureSheetSprites) {
    // An address without a sprite is skipped, so the list may be shorter than the addresses.
    if (SpritePtr sprite = Load<Sprite>(path)) sheet.push_back(std::move(sprite));
  }
}

void JV_ParticlesTextureSheetAnimationAB::RemovePathABListeners() {
  for (PathAB& path : textureSheetSprites) path.RemoveListener();
}

}  // namespace Jorvane
