/*
 * Checks that an AudioSource keeps its place in a clip across a pause and goes silent with its
 * object. Each test moves time on and then reads the mixer, so what is heard depends on the
 * seconds run so far.
 */
#include "platform/engine/audio.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioSourceTest : public EngineTest {
 protected:
  static AudioClipPtr Clip(std::string name, double seconds) {
    return std::make_shared<AudioClip>(AudioClip{.name = std::move(name), .length = seconds});
  }

  std::vector<std::string> Heard() const {
    std::vector<std::string> names;
    for (const auto& sound : Mixer().Audible()) names.push_back(sound.clip->name);
    return names;
  }

  AudioSource& source = SceneObject::World().AddChild("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, AClipTakesItsTimeNotCountingPauses) {
  source.clip = Clip("Tune", 2);
  source.Play();
  RunFor(1.5);
  source.Pause();
  source.PlayOneShot(Clip("Click", 0.1));
  EXPECT_THAT(Heard(), ElementsAre("Click"));
  RunFor(10);
  source.Unpause();
  // 1.5 + 0.4 makes 1.9 of the clip's 2 seconds, so it still sounds; the next 0.2 makes 2.1 and
  // ends it.
  RunFor(0.4);
  EXPECT_THAT(Heard(), ElementsAre("Tune"));
  RunFor(0.2);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, EverythingFallsSilentWithItsSource) {
  source.clip = Clip("Tune", 1);
  source.loop = true;
  source.Play();
  source.PlayOneShot(Clip("Fanfare", 5));
  RunFor(3);
  // Tune lasts 1 second and is still heard after 3 because it loops; Fanfare has 2 of its 5
  // seconds left.
  EXPECT_THAT(Heard(), ElementsAre("Tune", "Fanfare"));
  // No frame runs before the next check, so both sounds must leave the mixer at once.
  source.Object().DestroyNow();
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
}  // namespace Jorvane
