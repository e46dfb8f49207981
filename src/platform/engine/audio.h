#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace Jorvane {

struct AudioClip {
  std::string name;
  // A WAV file.
  std::string bytes;
  // In seconds.
  double length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The host's mixer. Without an audio device it is silent, and voices still take their time.
class AudioOutput {
 public:
  using Voice = int;

  virtual ~AudioOutput() = default;

  virtual Voice Start(AudioClipPtr clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetPaused(Voice voice, bool paused) = 0;
  // False once it has ended or been stopped; true while it is paused.
  virtual bool IsActive(Voice voice) = 0;
};

// Sources that are made louder or quieter together.
struct AudioMixerGroup {
  float volume = 1;
};

// Plays its clip, and any number of one-shot sounds beside it. Falls silent when it is disabled.
class AudioSource : public Component {
 public:
  // These take effect at the next `Play`.
  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;
  std::shared_ptr<const AudioMixerGroup> mixerGroup;

  // Starts `clip` from its beginning; with no clip, only stops what was playing.
  void Play();
  void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1);
  void Stop();
  void Pause() { SetPaused(true); }
  void Unpause() { SetPaused(false); }
  // Whether `clip` can be heard now.
  bool IsPlaying() const;

 private:
  void OnDisable() override;
  void SetPaused(bool paused);
  float OutputVolume() const;

  std::optional<AudioOutput::Voice> voice_;
  std::vector<AudioOutput::Voice> oneShots_;
  bool paused_ = false;
};

}  // namespace Jorvane
