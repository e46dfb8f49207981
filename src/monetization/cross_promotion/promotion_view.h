#pragma once

#include <string>

#include "monetization/cross_promotion/configs.h"
#include "platform/engine/component.h"
#include "platform/engine/tween.h"

namespace Jorvane {

class Image;
class JV_DynamicImage;

// One promoted item in an ad's place. Its object has a `FadeGroup`, clear at first, and a button.
class PromotionView : public Component {
 public:
  // With `destroyPrevious`, it waits for the view before it to fade out.
  void Show(bool destroyPrevious);
  void HideAndDestroy(bool fadeOut);

  float fadeDuration = 0.25f;

 protected:
  // "Customize" or "Share", as the names of its pictures and texts have it.
  static std::string FeatureWord(CrossPromotionFeature feature);
  static void ShowPicture(JV_DynamicImage& image, const std::string& alias);
  // The bundle's picture stands in until the web's has arrived.
  static void ShowPicture(JV_DynamicImage& image, const std::string& alias, const RemoteImage& web);
  // A text that is no colour leaves the template's.
  static void Tint(Image& image, const std::string& color);

  void LeadTo(std::string appName);
  void LeadTo(CrossPromotionFeature feature);

 private:
  Tween anim_;
};

// An image for `ShowPicture`, of a fixed size.
JV_DynamicImage& PromotionPicture(SceneObject& parent, std::string name, float size);

}  // namespace Jorvane
