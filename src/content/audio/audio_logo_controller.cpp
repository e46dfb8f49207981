/*
 * Plays the logo sound and lets the caller wait for its end; without a clip the task ends at once.
 */
#include "content/audio/audio_logo_controller.h"

#include <cmath>

#include "content/audio/sound_effects.h"
#include "content/bundles/asset_bundle_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/waits.h"

namespace Jorvane {

Task<> JV_AudioLogoController::Play() {
  AudioSource& source = audioSource();
  if (!source.clip) co_return;
  source.PlayOneShot(source.clip);
  // A clip of 1.2341 s gives 1234.1, rounded up to 1235, so the wait is 1.235 s.
  co_await RealDelay(std::ceil(source.clip->length * 1000) / 1000);
}

AudioSource& JV_AudioLogoController::audioSource() {
  auto& source = Object().GetOrAdd<AudioSource>();
  if (!source.clip) {
    source.clip = AssetBundleManager::LoadAsset<AudioClip>(AddressOf(SoundEffect::AudioLogo));
  }
  return source;
}

}  // namespace Jorvane
