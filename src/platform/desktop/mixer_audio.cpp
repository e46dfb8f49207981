#include "platform/desktop/mixer_audio.h"

#include <algorithm>
#include <array>
#include <optional>

#include <SDL_mixer.h>

#include "platform/desktop/sdl.h"
#include "platform/desktop/silent_audio.h"
#include "platform/engine/engine_log.h"

namespace Jorvane::desktop {
namespace {

class MixerAudio : public AudioOutput {
 public:
  MixerAudio() {
    constexpr int kSampleRate = 44100;
    constexpr int kSamplesPerBuffer = 1024;
    // With no changes allowed SDL converts for the device, and clips need no resampling here.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerBuffer, nullptr, 0) != 0) {
      throw SdlError("open the audio device");
    }
    Mix_AllocateChannels(kChannelCount);
  }

  ~MixerAudio() override {
    channels_ = {};
    Mix_CloseAudio();
  }

  // A sound that cannot be decoded, or finds every channel busy, ends at once.
  Voice Start(AudioClipPtr clip, float volume, bool loop) override {
    const Voice voice = ++lastVoice_;
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return voice;
    const int size = static_cast<int>(clip->bytes.size());
    auto& slot = channels_.at(channel);
    slot = {voice, Chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), size), true))};
    if (!slot.chunk) {
      EngineLog::Write(LogType::Warning, SdlError("play " + clip->name).what());
      return voice;
    }
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, slot.chunk.get(), loop ? -1 : 0);
    return voice;
  }

  // Freeing a chunk halts its channel.
  void Stop(Voice voice) override {
    if (const auto channel = ChannelOf(voice)) channels_[*channel] = {};
  }

  void SetPaused(Voice voice, bool paused) override {
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  bool IsActive(Voice voice) override {
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
  }

 private:
  static constexpr int kChannelCount = 32;

  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  struct Channel {
    std::optional<Voice> voice;
    Chunk chunk;
  };

  std::optional<int> ChannelOf(Voice voice) const {
    for (int i = 0; i < kChannelCount; ++i) {
      if (channels_[i].voice == voice) return i;
    }
    return std::nullopt;
  }

  Subsystem audio_{SDL_INIT_AUDIO, "open the audio device"};
  std::array<Channel, kChannelCount> channels_;
  Voice lastVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudio(const Clock& clock) {
  try {
    return std::make_unique<MixerAudio>();
  } catch (const SdlError& error) {
    EngineLog::Write(LogType::Warning, std::string(error.what()) + ". Playing without sound.");
    return std::make_unique<SilentAudio>(clock);
  }
}

}  // namespace Jorvane::desktop
