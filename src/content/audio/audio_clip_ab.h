#pragma once

#include "content/bundles/object_ab.h"

namespace Jorvane {

// A sound effect from a bundle, for a template to bind to a control.
class AudioClipAB : public ObjectAB {
 public:
  void Set(const ABAddress& address);
  void LoadAssets() override;
  void PlayOneShot();

  PathAB audioclipAddress;
  AudioClipPtr clip;
  float volumeScale = 1;
  // Plays after the first load, and not again when a new theme swaps the clip.
  bool playOnAwake = false;

 private:
  void RemovePathABListeners() override { audioclipAddress.RemoveListener(); }

  bool firstLoad_ = true;
};

}  // namespace Jorvane
