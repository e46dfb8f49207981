#pragma once

#include <cstddef>
#include <vector>

#include "content/bundles/object_ab.h"

namespace Jorvane {

// What a bundle's description with the template "Playlist" becomes.
class JV_AudioPlaylist : public Component {
 public:
  std::vector<AudioClipPtr> audioClips;
};

// Plays a bundle's playlist round and round. A new theme starts at once from its first clip,
// whether or not music was playing, so that the player hears what was chosen.
class JV_AudioPlaylistAB : public ObjectAB {
 public:
  JV_AudioPlaylistAB();

  void LoadAssets() override;

  // The music starts with the next update.
  void Play();
  // Also goes back to the first clip.
  void Stop();
  void Pause();
  void Resume();
  // Takes the next clip's turn; null when there are no clips.
  AudioClipPtr GetClip();

  PathAB playlistAddress;
  bool playOnAwake = false;
  float volumeScale = 1;

 private:
  void OnUpdate() override;
  void OnDestroy() override;
  void OnAssetBundleAboutToChange() override;
  void RemovePathABListeners() override { playlistAddress.RemoveListener(); }

  Ref<JV_AudioPlaylist> playlist_;
  Ref<AudioSource> audioSource_;
  std::size_t audioClipIndex_ = 0;
  bool playing_ = false;
  bool shouldPlayAfterReload_ = false;
  bool firstLoad_ = true;
};

}  // namespace Jorvane
