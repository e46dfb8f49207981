#pragma once

#include "platform/engine/scene_object.h"
#include "platform/widgets/pointer.h"

namespace Jorvane {

// Opens the <link="address"> that is tapped in the label of its object. Texts can come from a
// server, so only web pages and mail addresses are opened.
class OpenHyperlinks : public Component, public PressHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

namespace kit {

// Makes the object's label take taps, and gives it `OpenHyperlinks`.
void OpenLinksOnTap(SceneObject& text);

}  // namespace kit
}  // namespace Jorvane
