/*
 * Keeps the chosen language code, announces it by event and lists the codes to choose from.
 */
#include "userdata/localization/user_localization.h"

#include <algorithm>

#include "userdata/user_data_events.h"

namespace Jorvane {

void UserLocalization::SetSelectedLanguageIsoCode(std::string code) {
  selectedLanguageIsoCode_ = std::move(code);
  ApplySelectedLanguage();
  Save(/*syncNow=*/true);
}

void UserLocalization::ApplySelectedLanguage() const {
  UserDataEvents::OnLanguageSelected.Raise(selectedLanguageIsoCode_);
}

std::vector<std::string> UserLocalization::GetAvailableLanguagesIsoCodes() const {
  std::vector<std::string> codes;
  for (const LocalFileLanguage& file : localeFiles) {
    // Both owners can have a file for one language: a `gm` and a `jv` file for `en` give one `en`.
    if (std::ranges::count(codes, file.isoCode) == 0) codes.push_back(file.isoCode);
  }
  return codes;
}

}  // namespace Jorvane
