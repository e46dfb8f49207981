/*
 * Decides when the background music may sound. Scene changes, ads and app pauses each pause the
 * playlist directly, but the way back leads through `ResumeIfAllowed`, which checks the scene and
 * the ad flag together.
 */
#include "content/audio/playlist_audio_controller.h"

#include "core/log/debug.h"
#include "core/scenes/scene_controller.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

void JV_PlaylistAudioController::OnShowingAd() {
  adIsActive_ = true;
  jv_playlist->Pause();
}

void JV_PlaylistAudioController::OnShowingAdFinished() {
  // Cleared first, because `ResumeIfAllowed` reads it.
  adIsActive_ = false;
  ResumeIfAllowed();
}

void JV_PlaylistAudioController::OnCreate() {
  Object().KeepAcrossScenes();
}

void JV_PlaylistAudioController::OnEnable() {
  SceneController::OnSceneChanged.Subscribe(*this, &JV_PlaylistAudioController::OnSceneChanged);
}

void JV_PlaylistAudioController::OnDisable() {
  SceneController::OnSceneChanged.Unsubscribe(*this);
}

void JV_PlaylistAudioController::OnApplicationPause(bool paused) {
  paused ? jv_playlist->Pause() : ResumeIfAllowed();
}

void JV_PlaylistAudioController::OnSceneChanged(GameScene /*previous*/, GameScene next) {
  try {
    if (next == GameScene::MainMenu || next == GameScene::GamePlay) {
      // Comes before the resume below, so that the player's object is already active when the
      // music is allowed. In the main menu it becomes active too, but stays paused.
      jv_playlist->Object().SetActive(true);
    }
    next == GameScene::GamePlay ? ResumeIfAllowed() : jv_playlist->Pause();
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
}

void JV_PlaylistAudioController::ResumeIfAllowed() {
  // An ad that ends in the main menu starts nothing, nor does a return to the app while an ad is
  // still showing.
  if (SceneController::currentScene == GameScene::GamePlay && !adIsActive_) jv_playlist->Resume();
}

SceneObject& BackgroundMusicTemplate(SceneObject& parent) {
  SceneObject& root = parent.AddChild("BackgroundMusic");
  // Inactive until start-up is over, when it is known which theme to load.
  SceneObject& player = root.AddChild("Player");
  player.SetActive(false);
  // Added while its object is inactive, so the address and volume are in place before it is
  // switched on.
  auto& playlist = player.Add<JV_AudioPlaylistAB>();
  playlist.playlistAddress = ABAddress("sndbackground", "Playlist");
  playlist.volumeScale = 0.7f;
  root.Add<JV_PlaylistAudioController>().jv_playlist = playlist;
  return root;
}

}  // namespace Jorvane
