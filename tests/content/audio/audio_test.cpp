/*
 * Listens to the mixer while simulated time passes, to check the playlist music, the sound effects
 * and the logo. HeardAfter() moves time on and then names what is audible at that instant, so a
 * test samples moments inside a clip and adds up the seconds itself.
 */
#include <gmock/gmock.h>

#include "content/audio/audio_clip_ab.h"
#include "content/audio/audio_logo_controller.h"
#include "content/audio/playlist_audio_controller.h"
#include "content/audio/sound_effects.h"
#include "content/bundles/asset_bundle_manager.h"
#include "core/scenes/scene_controller.h"
#include "platform/engine/preferences.h"
#include "support/bundles.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using AssetBundleManager::ReloadAssetBundleThemeAsync;

class AudioTest : public EngineTest {
 protected:
  // The names of the clips that can be heard after `seconds` more.
  std::string HeardAfter(double seconds) {
    // Sounds that start and end within this span go unnoticed; silence gives an empty string.
    RunFor(seconds);
    std::string names;
    for (const auto& sound : Mixer().Audible()) names += sound.clip->name;
    return names;
  }
};

class MusicTest : public AudioTest {
 protected:
  MusicTest() {
    // Three clips of one second each make the playing position easy to reckon. This body runs
    // after `music` below has been instantiated, as member initializers come first.
    Download(
        "sndbackground.short",
        {.clips = {{"A", SilentWav(1)}, {"B", SilentWav(1)}, {"C", SilentWav(1)}},
         .descriptions = {{"Playlist", R"({"template": "Playlist", "clips": ["A", "B", "C"]})"}}});
    Preferences::SetString("sndbackground", "short");
  }

  static void GoTo(GameScene scene) {
    // The exchange is done before the call, so listeners already find the new scene as the current
    // one.
    SceneController::SimulateSceneChange(std::exchange(SceneController::currentScene, scene),
                                         scene);
  }

  JV_PlaylistAudioController& music =
      Instantiate<JV_PlaylistAudioController>(BackgroundMusicTemplate, SceneObject::World());
};

TEST_F(MusicTest, GoesRoundThePlaylistAndStartsOverAfterAStop) {
  GoTo(GameScene::GamePlay);
  std::string heard = HeardAfter(0.5);
  // Samples at 0.5, 1.5, 2.5, 3.5 and 4.5 seconds, the middle of each clip, so the fourth is A
  // again.
  for (int i = 0; i < 4; ++i) heard += HeardAfter(1);
  EXPECT_EQ(heard, "ABCAB");

  music.jv_playlist->Stop();
  EXPECT_EQ(HeardAfter(0.1), "");
  music.jv_playlist->Play();
  EXPECT_EQ(HeardAfter(0.1), "A");
}

TEST_F(MusicTest, PlaysOnlyAtTheTableWithNoAdAndTheAppInFront) {
  GoTo(GameScene::MainMenu);
  // In the menu, neither the end of an ad nor a resume may start the music.
  music.OnShowingAd();
  music.OnShowingAdFinished();
  Pause();
  Resume();
  EXPECT_EQ(HeardAfter(0.5), "");

  GoTo(GameScene::GamePlay);
  EXPECT_EQ(HeardAfter(0.6), "A");
  Pause();
  EXPECT_EQ(HeardAfter(5), "");
  Resume();
  // Paused at 0.6, so this is 0.8 in A, and 0.4 more is 0.2 into B.
  EXPECT_EQ(HeardAfter(0.2), "A");
  EXPECT_EQ(HeardAfter(0.4), "B") << "the clip goes on from where it was paused";

  music.OnShowingAd();
  Pause();
  // The ad is still showing, so the resume alone must not bring the music back.
  Resume();
  EXPECT_EQ(HeardAfter(5), "");
  music.OnShowingAdFinished();
  EXPECT_EQ(HeardAfter(0.1), "B");

  GoTo(GameScene::MainMenu);
  EXPECT_EQ(HeardAfter(0.1), "");
}

TEST_F(MusicTest, ANewThemeStartsAtOnceEvenInTheMenu) {
  GoTo(GameScene::MainMenu);
  RunFrames();
  Await(ReloadAssetBundleThemeAsync("sndbackground", "Default", false));
  EXPECT_EQ(HeardAfter(0.1), "LateTable");
  Await(ReloadAssetBundleThemeAsync("sndbackground", "Off", false));
  EXPECT_EQ(HeardAfter(0.1), "");
}

TEST_F(AudioTest, AnEffectPlaysOnAwakeButNotOnAThemeChange) {
  auto& effect = SceneObject::World().AddChild("Effect").Add<AudioClipAB>();
  effect.audioclipAddress = AddressOf(SoundEffect::Gems);
  effect.playOnAwake = true;
  EXPECT_EQ(HeardAfter(0.1), "Gems");
  // Five seconds later the effect has ended and has not looped.
  EXPECT_EQ(HeardAfter(5), "");

  const AudioClipPtr before = effect.clip;
  AssetBundleManager::ReloadAssetBundleTheme("sndfx", "default", false);
  EXPECT_NE(effect.clip, before);
  PlaySound(SoundEffect::WinGame);
  // Only the new sound is heard: the replaced clip stays silent although playOnAwake is set.
  EXPECT_EQ(HeardAfter(0.1), "WinGame");
}

TEST_F(AudioTest, TheLogoEndsWithItsClip) {
  const Task<> logo = JV_AudioLogoController::instance().Play();
  const double length = JV_AudioLogoController::instance().audioSource().clip->length;
  EXPECT_EQ(HeardAfter(length - 0.05), "AudioLogo");
  EXPECT_FALSE(logo.IsDone());
  // Steps from 0.05 seconds before the end of the clip to 0.05 after it.
  RunFor(0.1);
  EXPECT_TRUE(logo.IsDone());
}

}  // namespace
}  // namespace Jorvane
