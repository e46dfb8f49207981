/*
 * Keeps the time that each voice would take, without playing it. An ended voice stays in the map
 * until the next Start sweeps it out or Stop erases it, so the queries ask HasEnded and do not
 * rely on presence alone.
 */
#include "platform/desktop/silent_audio.h"

#include <chrono>

namespace Jorvane::desktop {

std::vector<SilentAudio::Sound> SilentAudio::Audible() const {
  std::vector<Sound> audible;
  for (const auto& [voice, playback] : voices_) {
    if (!playback.pausedAt && !HasEnded(playback) && playback.sound.volume > 0) {
      audible.push_back(playback.sound);
    }
  }
  return audible;
}

AudioOutput::Voice SilentAudio::Start(AudioClipPtr clip, float volume, bool loop) {
  std::erase_if(voices_, [&](const auto& entry) { return HasEnded(entry.second); });
  const auto length = std::chrono::round<TimeSpan>(std::chrono::duration<double>(clip->length));
  voices_[++lastVoice_] = {{std::move(clip), volume, loop}, clock_.UtcNow() + length};
  return lastVoice_;
}

void SilentAudio::SetPaused(Voice voice, bool paused) {
  if (!IsActive(voice)) return;
  Playback& playback = voices_.at(voice);
  const DateTime now = clock_.UtcNow();
  // Time spent paused is added to the end: due at 10 s, paused at 3 and resumed at 5, a sound ends
  // at 12. When it was not paused, this adds nothing.
  playback.end = playback.end + (now - playback.pausedAt.value_or(now));
  playback.pausedAt = paused ? std::optional(now) : std::nullopt;
}

bool SilentAudio::IsActive(Voice voice) {
  const auto found = voices_.find(voice);
  return found != voices_.end() && !HasEnded(found->second);
}

bool SilentAudio::HasEnded(const Playback& playback) const {
  return !playback.sound.loop && !playback.pausedAt && clock_.UtcNow() >= playback.end;
}

}  // namespace Jorvane::desktop
