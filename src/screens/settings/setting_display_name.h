#pragma once

#include "platform/widgets/text_field.h"
#include "screens/settings/general_setting.h"

namespace Jorvane {

// The settings tab's field for the name that the leaderboard shows.
class SettingDisplayName : public IGeneralSetting {
 public:
  void Init() override;
  // False only when the name is taken and the player wants to try another.
  Task<bool> Save() override;
  void OnValueChanged() { CheckIfModified(); }

  Ref<TextField> inputField;

 private:
  void CheckIfModified();
};

SceneObject& SettingDisplayNameTemplate(SceneObject& parent);

}  // namespace Jorvane
