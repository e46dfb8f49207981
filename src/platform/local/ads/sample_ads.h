#pragma once

#include <string>

#include "platform/engine/event.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {
class Image;
class Label;
}  // namespace Jorvane

namespace Jorvane::local {

// An ad of the embedded network. Like a real one it lies over the whole app, on a canvas of its own
// that is measured in dp and outlives scene changes. Each says that it is a sample.
class SampleAd : public Component {
 public:
  // The banner's height in dp, which follows the screen's.
  static int BannerHeight();

  static SampleAd& Banner(bool fullWidth, const std::string& placement);
  // Centred, with its top edge `y` pixels below the screen's.
  static SampleAd& Mrec(int y, const std::string& placement);
  // Takes every touch, and shows nothing, until one of the next two is called.
  static SampleAd& FullScreen();
  void PlayInterstitial(const std::string& placement);
  void PlayVideo(double seconds);

  Event<> onClicked;
  // The video has run to its end.
  Event<> onFinished;
  // The player has asked to close a full-screen ad.
  Event<> onClose;

 private:
  static SampleAd& Create(const char* name, int sortingOrder);

  SceneObject& AddCreative(SceneObject& parent);
  SceneObject& AddStage(const std::string& headline, const std::string& caption);
  void ShowProgress(float fraction, double seconds);

  Ref<Image> progress_;
  Ref<Label> caption_;
};

}  // namespace Jorvane::local
