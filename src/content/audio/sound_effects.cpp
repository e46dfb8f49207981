/*
 * Uses the effect's own name as the asset name: `SoundEffect::Gems` becomes the asset "Gems" in
 * "sndfx", loaded through the bundle cache.
 */
#include "content/audio/sound_effects.h"

#include "content/audio/audio_controller.h"
#include "content/bundles/asset_bundle_manager.h"

namespace Jorvane {

ABAddress AddressOf(SoundEffect effect) {
  return {"sndfx", fmt::format("{}", effect)};
}

void PlaySound(SoundEffect effect, float volumeScale) {
  JV_AudioController::instance().PlayOneShot(
      AssetBundleManager::LoadAsset<AudioClip>(AddressOf(effect)), volumeScale);
}

}  // namespace Jorvane
