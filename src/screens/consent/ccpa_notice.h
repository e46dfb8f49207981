#pragma once

#include "platform/engine/color.h"
#include "platform/engine/scene_object.h"

namespace Jorvane {

class Button;
class JV_ModalWindowBottomSheet;
class Label;

// Tells a player in California what is collected, and offers to withdraw consent. Showing it
// records consent on the device.
class JV_CCPANotice : public Component {
 public:
  void Prompt();
  void Setup();
  void OnWithdrawConsentButtonClicked();

  // The first of its buttons closes it.
  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  Ref<Label> Content;
  Ref<Button> WithdrawConsentButton;
  Color LinkColor;
};

SceneObject& CCPANoticeTemplate(SceneObject& parent);

}  // namespace Jorvane
