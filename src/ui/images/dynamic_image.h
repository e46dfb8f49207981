#pragma once

#include <string>

#include "content/bundles/image_ab.h"
#include "ui/images/image_from_web.h"

namespace Jorvane {

// An image from a theme bundle or from the web, which fades in when it is there.
class JV_DynamicImage : public Component {
 public:
  // Nothing changes when the bundle lacks the asset.
  void Set(const ABAddress& address);
  void Set(std::string filename, std::string url);
  // The bundle's picture stands in until the web's has arrived.
  void Set(const ABAddress& address, std::string filename, std::string url);
  void OnSpriteApplied();

  // Those of the same object, unless a template says otherwise.
  Ref<ImageAB> imageAb;
  Ref<ImageFromWeb> imageWeb;         // optional
  Ref<SceneObject> loadingAnimation;  // optional

 private:
  void OnCreate() override;
  void ListenToWebImage();
};

}  // namespace Jorvane
