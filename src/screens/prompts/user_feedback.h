#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Jorvane {

class JV_ModalWindowBottomSheet;
class LayoutElement;
class LocalizedText;
class Toggle;

// One reason that can be ticked. Its text is "JV_Feedback_" and the reason's key.
class JV_FeedbackCheckbox : public Component {
 public:
  void Setup(std::string key);

  Ref<LayoutElement> layoutElement;
  int layoutHeight = 0;
  Ref<Toggle> toggle;
  Ref<LocalizedText> txtTitle;
  std::string titleKey;

 private:
  void OnStart() override;
  void ApplyTitle();
};

// Asks a player who gave a low rating what was wrong. What is ticked is kept with the preferences,
// and only when it is submitted.
class JV_UserFeedback : public Component {
 public:
  void Prompt();
  void CreateReasons();
  void OnSubmitClicked();

  Ref<JV_ModalWindowBottomSheet> bottomSheet;
  std::vector<std::string> reasons;  // keys, in the order shown and stored
  Template feedbackTemplate;
  std::vector<Ref<JV_FeedbackCheckbox>> reasonGos;
  Ref<SceneObject> reasonsParent;
};

SceneObject& UserFeedbackTemplate(SceneObject& parent);

}  // namespace Jorvane
