#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/engine/audio.h"
#include "platform/engine/host.h"

namespace Jorvane::desktop {

// A mixer with no loudspeaker: its voices only take their time, by the clock that it is given.
class SilentAudio : public AudioOutput {
 public:
  struct Sound {
    AudioClipPtr clip;
    float volume;
    bool loop;
  };

  explicit SilentAudio(const Clock& clock) : clock_(clock) {}

  // What a loudspeaker would be playing now, oldest first.
  std::vector<Sound> Audible() const;

  Voice Start(AudioClipPtr clip, float volume, bool loop) override;
  void Stop(Voice voice) override { voices_.erase(voice); }
  void SetPaused(Voice voice, bool paused) override;
  bool IsActive(Voice voice) override;

 private:
  struct Playback {
    Sound sound;
    DateTime end;
    std::optional<DateTime> pausedAt;
  };

  bool HasEnded(const Playback& playback) const;

  const Clock& clock_;
  std::map<Voice, Playback> voices_;
  Voice lastVoice_ = 0;
};

}  // namespace Jorvane::desktop
