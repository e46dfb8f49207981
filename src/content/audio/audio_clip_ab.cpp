/*
 * Loads a clip from its bundle address and plays it through the shared audio controller.
 */
#include "content/audio/audio_clip_ab.h"

#include <utility>

#include "content/audio/audio_controller.h"

namespace Jorvane {

void AudioClipAB::Set(const ABAddress& address) {
  audioclipAddress = address;
  LoadAssets();
}

void AudioClipAB::LoadAssets() {
  clip = Load<AudioClip>(audioclipAddress);
  // The exchange clears the flag even with `playOnAwake` off, so switching that on later doesn't
  // make a reload play the clip.
  if (std::exchange(firstLoad_, false) && playOnAwake) PlayOneShot();
}

void AudioClipAB::PlayOneShot() {
  JV_AudioController::instance().PlayOneShot(clip, volumeScale);
}

}  // namespace Jorvane
