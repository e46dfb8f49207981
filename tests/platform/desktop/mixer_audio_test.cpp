/*
 * Plays a constant tone through the mixer and judges from the end of SDL's output file whether it
 * can be heard. Each check first waits for the file to grow, so that it sees the effect of the
 * latest call.
 */
#include "platform/desktop/mixer_audio.h"

#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "platform/formats/files.h"
#include "platform/formats/wav.h"
#include "support/engine_fixture.h"

namespace Jorvane::desktop {
namespace {

// SDL's "disk" driver writes what a loudspeaker would be given into a file.
class MixerAudioTest : public EngineTest {
 protected:
  MixerAudioTest() {
    // SDL reads these when audio is opened, so they must be set before a test calls OpenAudio.
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "2", true);
  }

  static AudioClipPtr Hum(int seconds) {
    constexpr int kRate = 22050;
    // Neither byte of 8000, which is 0x1F40, is zero, so a sounding clip can't be taken for the
    // run of zero bytes that IsSounding looks for.
    const std::vector<std::int16_t> samples(std::size_t{kRate} * seconds, 8000);
    return std::make_shared<AudioClip>(
        AudioClip{"Hum", EncodeWav(samples, kRate), static_cast<double>(seconds)});
  }

  // Lets the mixer get well past what it has buffered, and listens to its latest samples.
  bool IsSounding() const {
    const auto enough = std::filesystem::file_size(output_) + 40000;
    while (std::filesystem::file_size(output_) < enough) std::this_thread::yield();
    return !ReadFile(output_).ends_with(std::string(16, '\0'));
  }

 private:
  std::filesystem::path output_ = Scratch("output.raw");
};

TEST_F(MixerAudioTest, EffectsAndMusicPauseResumeAndStop) {
  const auto mixer = OpenAudio(CurrentHost().clock);
  for (const int seconds : {5, 30}) {
    const auto voice = mixer->Start(Hum(seconds), 1, true);
    EXPECT_TRUE(IsSounding()) << seconds;
    mixer->SetPaused(voice, true);
    EXPECT_FALSE(IsSounding()) << seconds;
    // A paused voice is as silent as a stopped one but stays active, which is what allows it to
    // resume.
    EXPECT_TRUE(mixer->IsActive(voice)) << seconds;
    mixer->SetPaused(voice, false);
    EXPECT_TRUE(IsSounding()) << seconds;
    mixer->Stop(voice);
    EXPECT_FALSE(IsSounding()) << seconds;
    EXPECT_FALSE(mixer->IsActive(voice)) << seconds;
  }
}

}  // namespace
}  // namespace Jorvane::desktop
