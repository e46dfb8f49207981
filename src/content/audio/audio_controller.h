#pragma once

#include <memory>

#include "core/services/scene_singleton.h"
#include "platform/engine/audio.h"

namespace Jorvane {

// Plays effects, and makes the sources of music.
class JV_AudioController final : public SceneSingleton<JV_AudioController> {
 public:
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);

  // A new source on a child object, routed to `backgroundMixerGroup`.
  AudioSource& CreateAudioSource();
  AudioSource& GetAudioSource() { return CreateAudioSource(); }

  AudioSource& fxAudioSource();

  std::shared_ptr<AudioMixerGroup> backgroundMixerGroup = std::make_shared<AudioMixerGroup>();
};

}  // namespace Jorvane
