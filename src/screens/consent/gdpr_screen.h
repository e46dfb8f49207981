#pragma once

#include "platform/engine/color.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class Label;

// Explains what the app collects. Its one button is the only way on.
class GDPRScreen : public Component {
 public:
  Ref<Button> GiveConsentButton;
  Ref<Label> GDPRContent;
  Color LinkColor;

 private:
  void OnStart() override;
  void SetupContent();
};

SceneObject& GDPRSceneTemplate(SceneObject& parent);

}  // namespace Jorvane
