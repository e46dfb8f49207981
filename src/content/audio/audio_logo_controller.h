#pragma once

#include "core/services/scene_singleton.h"
#include "platform/engine/audio.h"
#include "platform/engine/task.h"

namespace Jorvane {

class JV_AudioLogoController final : public SceneSingleton<JV_AudioLogoController> {
 public:
  // Plays the source's clip once. Ends after its length, rounded up to a millisecond.
  Task<> Play();

  // The source on its own object. Unless it was given a clip, it has the effects theme's logo.
  AudioSource& audioSource();
};

}  // namespace Jorvane
