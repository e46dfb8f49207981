#pragma once

#include <string>
#include <vector>

#include "core/files/saveable_user_property.h"
#include "core/options/game_option.h"
#include "platform/formats/record.h"
#include "userdata/localization/local_file_language.h"

namespace Jorvane {

// The player's language. It is an option too, so that a settings sheet shows it like any other.
class UserLocalization final : public SaveableUserProperty<UserLocalization>,
                               public IGameOptionList {
 public:
  static constexpr std::string_view kStoredName = "Jorvane.UserDataHelpers.UserLocalization";

  const std::string& selectedLanguageIsoCode() const { return selectedLanguageIsoCode_; }
  // Stores the code, applies it and saves.
  void SetSelectedLanguageIsoCode(std::string code);
  void ApplySelectedLanguage() const;
  // Each code of `localeFiles` once, in their order.
  std::vector<std::string> GetAvailableLanguagesIsoCodes() const;

  std::string GetName() const override { return "SelectedLanguage"; }
  std::string GetDefaultValue() const override { return kDefaultLanguage; }
  std::string LoadValue() const override { return selectedLanguageIsoCode_; }
  void SaveValue(std::string code) override { SetSelectedLanguageIsoCode(std::move(code)); }
  std::vector<std::string> GetListOptions() const override {
    return GetAvailableLanguagesIsoCodes();
  }

  void OnLoad() override { localeFiles.clear(); }
  void Sync(bool) override {}
  bool IsSynced() const override { return true; }

  // Not stored: the localization service fills it in every run.
  std::vector<LocalFileLanguage> localeFiles;

 private:
  static constexpr const char* kDefaultLanguage = "en";

  std::string selectedLanguageIsoCode_ = kDefaultLanguage;
  JV_RECORD(UserLocalization, (selectedLanguageIsoCode_, "_selectedLanguageIsoCode"), (objectFile));
};

}  // namespace Jorvane
