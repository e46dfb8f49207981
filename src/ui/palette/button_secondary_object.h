#pragma once

#include "platform/widgets/selectable.h"
#include "ui/palette/custom_color.h"

namespace Jorvane {

// Recolours the icon or label on its own object whenever a button is enabled or disabled. A palette
// colour on the same object is multiplied in.
class ButtonSecondaryObjectColor : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  Color normalColorToApply() const { return ColorFromPalette() * normalColor.GetColor(); }
  Color disabledColorToApply() const { return ColorFromPalette() * disabledColor.GetColor(); }

  Ref<Button> btn;
  JV_CustomColor normalColor;
  JV_CustomColor disabledColor;

 private:
  void OnCreate() override { SetInteractable(btn->IsInteractable()); }
  void OnUpdate() override;

  Color ColorFromPalette() const;

  bool interactable_ = true;
};

// The older name, from when the two colours could only be plain ones.
using ButtonSecondaryObjectBehavior = ButtonSecondaryObjectColor;

}  // namespace Jorvane
