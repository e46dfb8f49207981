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
    // With no changes allowed SDL converts for the device, and effects need no resampling here.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kSamplesPerBuffer, nullptr, 0) != 0) {
      throw SdlError("open the audio device");
    }
    Mix_AllocateChannels(kChannelCount);
  }

  ~MixerAudio() override {
    channels_ = {};
    stream_.reset();
    Mix_CloseAudio();
  }

  // A sound that cannot be decoded, or finds every channel busy, ends at once.
  Voice Start(AudioClipPtr clip, float volume, bool loop) override {
    const Voice voice = ++lastVoice_;
    const int level = static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
    const int repeats = loop ? -1 : 0;
    const bool streams = clip->length >= kShortestStream && !Mix_PlayingMusic();
    const bool decoded = streams ? StartStream(voice, clip, level, repeats)
                                 : StartChannel(voice, *clip, level, repeats);
    if (!decoded) EngineLog::Write(LogType::Warning, SdlError("play " + clip->name).what());
    return voice;
  }

  // Freeing a chunk or the music halts it.
  void Stop(Voice voice) override {
    if (IsStream(voice)) stream_.reset();
    if (const auto channel = ChannelOf(voice)) channels_[*channel] = {};
  }

  void SetPaused(Voice voice, bool paused) override {
    if (IsStream(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  bool IsActive(Voice voice) override {
    if (IsStream(voice)) return Mix_PlayingMusic();
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel);
  }

 private:
  static constexpr int kChannelCount = 32;
  // In seconds. A channel converts its whole clip before it starts, which for a piece of music
  // would hold up several frames; the mixer's one stream converts as it plays.
  static constexpr double kShortestStream = 10;

  using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

  struct Channel {
    std::optional<Voice> voice;
    Chunk chunk;
  };

  struct Stream {
    Voice voice;
    AudioClipPtr clip;  // Is being read until `music` has been freed.
    Owned<Mix_Music, Mix_FreeMusic> music;
  };

  static SDL_RWops* Open(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
  }

  bool StartChannel(Voice voice, const AudioClip& clip, int level, int repeats) {
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return true;
    auto& slot = channels_.at(channel);
    slot = {voice, Chunk(Mix_LoadWAV_RW(Open(clip), true))};
    Mix_Volume(channel, level);
    return slot.chunk && Mix_PlayChannel(channel, slot.chunk.get(), repeats) >= 0;
  }

  bool StartStream(Voice voice, const AudioClipPtr& clip, int level, int repeats) {
    stream_.emplace(Stream{voice, clip});
    stream_->music.reset(Mix_LoadMUSType_RW(Open(*clip), MUS_WAV, true));
    Mix_VolumeMusic(level);
    return stream_->music && Mix_PlayMusic(stream_->music.get(), repeats) == 0;
  }

  bool IsStream(Voice voice) const { return stream_ && stream_->voice == voice; }

  std::optional<int> ChannelOf(Voice voice) const {
    for (int i = 0; i < kChannelCount; ++i) {
      if (channels_[i].voice == voice) return i;
    }
    return std::nullopt;
  }

  Subsystem audio_{SDL_INIT_AUDIO, "open the audio device"};
  std::array<Channel, kChannelCount> channels_;
  std::optional<Stream> stream_;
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
