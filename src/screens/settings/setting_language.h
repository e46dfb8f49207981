#pragma once

#include <string>
#include <vector>

#include "platform/widgets/dropdown.h"
#include "screens/settings/general_setting.h"

namespace Jorvane {

// The settings tab's choice of language, applied when the tab closes. The choices read as their
// ISO codes.
class SettingLanguage : public IGeneralSetting {
 public:
  static std::string currentLanguageIsoCode();

  void Init() override;
  void OnValueChanged();
  Task<bool> Save() override;

  Ref<Dropdown> ddLanguages;
  std::vector<std::string> availableLanguagesIsoCodes;  // in the order shown
};

SceneObject& SettingLanguageTemplate(SceneObject& parent);

}  // namespace Jorvane
