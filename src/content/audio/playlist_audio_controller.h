#pragma once

#include "content/audio/audio_playlist_ab.h"
#include "core/scenes/game_scene.h"

namespace Jorvane {

// Lets the music play only in the game scene, with no ad showing and the app in front. Its object
// is kept across scenes.
class JV_PlaylistAudioController : public Component {
 public:
  // To be connected to the ad controller's events of the same names.
  void OnShowingAd();
  void OnShowingAdFinished();

  Ref<JV_AudioPlaylistAB> jv_playlist;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  void OnSceneChanged(GameScene previous, GameScene next);
  void ResumeIfAllowed();

  bool adIsActive_ = false;
};

// The app's music: a controller and the playlist of the bundle "sndbackground". Make one, once.
SceneObject& BackgroundMusicTemplate(SceneObject& parent);

}  // namespace Jorvane
