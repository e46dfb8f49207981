#pragma once

#include <string>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class ImageAB;

// The table's background, which follows the background option. It shares its object with an
// `ImageAB`.
class JV_BackgroundImage : public Component {
 public:
  static std::string GetBackgroundSpriteAlias() { return "Background"; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnGameOptionModified(const std::string& optionName);

  Ref<ImageAB> backgroundImageAB;
};

// Covers its parent.
SceneObject& BackgroundTemplate(SceneObject& parent);

}  // namespace Jorvane
