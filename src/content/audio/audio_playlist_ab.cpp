/*
 * Keeps music going by polling. While `playing_` is set, an update that finds the source idle
 * takes the next clip and starts it, so the control methods need only set the flag and steer the
 * source. A theme change first stops the music, and `LoadAssets` then swaps the playlist object
 * and starts it again.
 */
#include "content/audio/audio_playlist_ab.h"

#include <utility>

#include "content/audio/audio_controller.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {
namespace {

SceneObject& PlaylistTemplate(SceneObject& parent, const ObjectDescription& description) {
  SceneObject& root = parent.AddChild(description.name);
  root.Add<JV_AudioPlaylist>().audioClips = description.clips;
  return root;
}

}  // namespace

JV_AudioPlaylistAB::JV_AudioPlaylistAB() {
  RegisterBundleTemplate("Playlist", PlaylistTemplate);
}

void JV_AudioPlaylistAB::LoadAssets() {
  if (!audioSource_) audioSource_ = JV_AudioController::instance().CreateAudioSource();
  if (playlist_) playlist_->Object().DestroyNow();
  if (const auto description = Load<ObjectDescription>(playlistAddress)) {
    playlist_ = InstantiateFromBundle(*description, Object()).Get<JV_AudioPlaylist>();
  }
  if (std::exchange(firstLoad_, false) && playOnAwake) Play();
  if (std::exchange(shouldPlayAfterReload_, false)) Play();
}

void JV_AudioPlaylistAB::Play() {
  if (!audioSource_) return;
  // A looping source would never fall idle, and `OnUpdate` would never reach the next clip.
  audioSource_->loop = false;
  playing_ = true;
}

void JV_AudioPlaylistAB::Stop() {
  audioClipIndex_ = 0;
  playing_ = false;
  if (audioSource_) audioSource_->Stop();
}

void JV_AudioPlaylistAB::Pause() {
  // With the flag still set, `OnUpdate` would take a source that isn't playing for one whose clip
  // has ended, and move on.
  playing_ = false;
  if (audioSource_) audioSource_->Pause();
}

void JV_AudioPlaylistAB::Resume() {
  if (audioSource_) audioSource_->Unpause();
  playing_ = true;
}

AudioClipPtr JV_AudioPlaylistAB::GetClip() {
  if (!playlist_ || playlist_->audioClips.empty()) return nullptr;
  const auto& clips = playlist_->audioClips;
  const std::size_t index = audioClipIndex_ % clips.size();
  // With three clips, index 2 returns the last one and stores 0 for the next turn.
  audioClipIndex_ = (index + 1) % clips.size();
  return clips[index];
}

void JV_AudioPlaylistAB::OnUpdate() {
  if (!playing_ || !audioSource_ || audioSource_->IsPlaying()) return;
  audioSource_->clip = GetClip();
  audioSource_->volume = volumeScale;
  audioSource_->Play();
}

void JV_AudioPlaylistAB::OnDestroy() {
  Stop();
  // The source sits on a child of the audio controller, so it wouldn't go away with this object.
  if (audioSource_) audioSource_->Object().Destroy();
  ObjectAB::OnDestroy();
}

void JV_AudioPlaylistAB::OnAssetBundleAboutToChange() {
  shouldPlayAfterReload_ = true;
  Stop();
}

}  // namespace Jorvane
