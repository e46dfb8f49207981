/*
 * Offers the available languages in a dropdown and applies the chosen one on Save. Init loads the
 * codes and selects the current one; after that the dropdown's index is compared with the language
 * in use to keep the modified flag right. The index is the only link between dropdown and list, so
 * both must hold the same order.
 */
#include "screens/settings/setting_language.h"

#include <algorithm>

#include "ui/kit/choices.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {

std::string SettingLanguage::currentLanguageIsoCode() {
  return UserData::userLocalization().selectedLanguageIsoCode();
}

void SettingLanguage::Init() {
  availableLanguagesIsoCodes = UserData::userLocalization().GetAvailableLanguagesIsoCodes();
  // Sort before the options are set: the dropdown's index is later used to look up this list.
  std::ranges::sort(availableLanguagesIsoCodes);
  ddLanguages->SetOptions({});
  ddLanguages->SetOptions(availableLanguagesIsoCodes);
  const auto current = std::ranges::find(availableLanguagesIsoCodes, currentLanguageIsoCode());
  if (current != availableLanguagesIsoCodes.end()) {
    // Set silently, as the explicit call below refreshes the flag even when the current code is
    // not in the list.
    ddLanguages->SetValueWithoutNotice(
        static_cast<int>(current - availableLanguagesIsoCodes.begin()));
  }
  OnValueChanged();
}

void SettingLanguage::OnValueChanged() {
  const int index = ddLanguages->Value();
  // With "de" and "en" listed and "en" in use, index 0 is a change and index 1 is not. An index
  // outside the list is no change.
  SetModified(index >= 0 && index < std::ssize(availableLanguagesIsoCodes) &&
              availableLanguagesIsoCodes[index] != currentLanguageIsoCode());
}

Task<bool> SettingLanguage::Save() {
  if (modified()) {
    // The modified flag implies an index that was in range when it was last checked.
    UserData::userLocalization().SetSelectedLanguageIsoCode(
        availableLanguagesIsoCodes.at(ddLanguages->Value()));
    SetModified(false);
  }
  co_return true;
}

SceneObject& SettingLanguageTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = ListRow(parent, "SettingLanguage");
  auto& setting = root.Add<SettingLanguage>();
  Grow(
      Text(root, "Title", "GM_GameOption_SelectedLanguage_Title", Type::Heading.OneLine()).Object(),
      Axis::Horizontal);
  setting.ddLanguages = DropdownField(root, "Languages", 120);
  setting.ddLanguages->onValueChanged.Subscribe(setting,
                                                [&setting](int) { setting.OnValueChanged(); });
  return root;
}

}  // namespace Jorvane
