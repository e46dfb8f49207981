#include "platform/engine/audio.h"

#include "platform/engine/host.h"

namespace Jorvane {
namespace {

AudioOutput& Output() {
  return CurrentHost().audio;
}

}  // namespace

void AudioSource::Play() {
  Stop();
  if (clip) voice_ = Output().Start(clip, OutputVolume(), loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale) {
  if (!sound) return;
  std::erase_if(oneShots_, [](AudioOutput::Voice voice) { return !Output().IsActive(voice); });
  oneShots_.push_back(Output().Start(sound, OutputVolume() * volumeScale, false));
}

void AudioSource::Stop() {
  if (voice_) Output().Stop(*voice_);
  voice_.reset();
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  return voice_ && !paused_ && Output().IsActive(*voice_);
}

void AudioSource::OnDisable() {
  Stop();
  for (const AudioOutput::Voice voice : oneShots_) Output().Stop(voice);
  oneShots_.clear();
}

void AudioSource::SetPaused(bool paused) {
  if (!voice_) return;
  paused_ = paused;
  Output().SetPaused(*voice_, paused);
}

float AudioSource::OutputVolume() const {
  return volume * (mixerGroup ? mixerGroup->volume : 1);
}

}  // namespace Jorvane
