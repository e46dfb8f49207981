/*
 * Plays effects through a single source on the controller's own object, added on first use, while
 * each call for a music source adds another child object.
 */
#include "content/audio/audio_controller.h"

#include "platform/engine/scene_object.h"

namespace Jorvane {

void JV_AudioController::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  fxAudioSource().PlayOneShot(clip, volumeScale);
}

AudioSource& JV_AudioController::CreateAudioSource() {
  auto& source = Object().AddChild("audioSource").Add<AudioSource>();
  source.mixerGroup = backgroundMixerGroup;
  return source;
}

AudioSource& JV_AudioController::fxAudioSource() {
  return Object().GetOrAdd<AudioSource>();
}

}  // namespace Jorvane
