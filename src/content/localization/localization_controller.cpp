/*
 * Serves the texts of the active language, with English behind it. `InitializeRequirements`
 * registers the language files, builds the fallback library, connects the user data and sets the
 * language. `OnFirestoreInitialized` later adds the remote documents, and both libraries are built
 * again. A change of language replaces the active library as a whole and then raises
 * `OnActiveLocalizationChanged`.
 */
#include "content/localization/localization_controller.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/localization/localization_data.h"
#include "core/settings/settings_asset.h"
#include "platform/engine/waits.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"
#include "userdata/user_data_events.h"

namespace Jorvane {
namespace {

constexpr const char* kFallbackLanguage = "en";

struct LocalizationConfig {
  static LocalizationConfig Load() {
    return LoadSettingsAsset<LocalizationConfig>("JV_Settings/LocalizationConfig");
  }

  std::vector<std::string> availableLanguages;
  JV_RECORD(LocalizationConfig, (availableLanguages));
};

void RegisterLanguageFiles(std::vector<LocalFileLanguage>& files) {
  for (const std::string& isoCode : LocalizationConfig::Load().availableLanguages) {
    // Languages that the list already holds are left as they are. The count is taken before the
    // inner loop, so a file from the first source does not keep out the second.
    if (std::ranges::count(files, isoCode, &LocalFileLanguage::isoCode) > 0) continue;
    for (const auto source : {LocalizationSource::JORVANE, LocalizationSource::GAME}) {
      const LocalFileLanguage file(InternalFileLocation::Resources, source, isoCode);
      if (file.Exists()) files.push_back(file);
    }
  }
}

}  // namespace

// Defined here, where `LocalizationData` is complete, as destroying a `std::unique_ptr` to it
// requires.
JV_LocalizationController::JV_LocalizationController() = default;
JV_LocalizationController::~JV_LocalizationController() = default;

std::string JV_LocalizationController::GetString(const std::string& key,
                                                 const std::vector<std::string>& args) {
  return instance().GetStringInternal(key, args);
}

std::string JV_LocalizationController::GetString(const LocalizationKeyGroup& group) {
  return GetString(group.key, group.args);
}

std::string JV_LocalizationController::SystemLanguageISO() {
  const std::string& locale = sdk::Get<sdk::Device>().Facts().locale;
  return LocalizationCommon::LanguageToIso(LocalizationCommon::LanguageOfLocale(locale));
}

std::string JV_LocalizationController::selectedLanguageIsoCode() {
  return UserData::IsLoaded() ? UserData::userLocalization().selectedLanguageIsoCode()
                              : kFallbackLanguage;
}

void JV_LocalizationController::ApplyLanguage(const std::string& languageIsoCode,
                                              bool applyRemote) {
  // The new library is in place before the event, so that listeners read the new texts.
  activeLocalization_ = BuildLibrary(languageIsoCode, applyRemote);
  OnActiveLocalizationChanged.Raise();
}

void JV_LocalizationController::ApplyLanguage(DeviceLanguage language, bool applyRemote) {
  ApplyLanguage(LocalizationCommon::LanguageToIso(language), applyRemote);
}

void JV_LocalizationController::OnFirestoreInitialized(DocumentFetcher fetch) {
  // The closure owns `fetch` but only points to the controller, which has to exist when it runs.
  RunOnMainThread([this, fetch = std::move(fetch)] { UseRemoteTexts(fetch); });
}

Task<> JV_LocalizationController::InitializeRequirements() {
  UserLocalization& choice = UserData::userLocalization();
  // `BuildLibrary` reads `localeFiles`, so the files have to be registered before the first
  // library is built.
  RegisterLanguageFiles(choice.localeFiles);
  fallbackLocalization_ = BuildLibrary(kFallbackLanguage, /*withRemote=*/false);

  UserData::localize = [](const auto& key, const auto& args) { return GetString(key, args); };
  // Subscribed before the branch below: with new preferences `ApplyLanguage` is not called there
  // directly, so the handler has to be in place when the language is chosen.
  UserDataEvents::OnLanguageSelected.Subscribe(
      [this](const std::string& isoCode) { ApplyLanguage(isoCode, /*applyRemote=*/true); });

  if (UserData::userPrefsJustCreated) {
    choice.SetSelectedLanguageIsoCode(SystemLanguageISO());
  } else {
    ApplyLanguage(choice.selectedLanguageIsoCode(), /*applyRemote=*/false);
  }
  // The only coroutine keyword in the body; without it the function would have to return a task of
  // its own.
  co_return;
}

std::string JV_LocalizationController::GetStringInternal(const std::string& key,
                                                         const std::vector<std::string>& args) {
  if (!IsReady()) {
    LogWarning("Localization Controller Not Initialized. Returning default value for " + key);
    return key;
  }
  // A key missing in the active language is looked up in English, and one missing there too comes
  // back as the key itself.
  if (auto text = activeLocalization_->GetString(key, args)) return *text;
  return fallbackLocalization_->GetString(key, args).value_or(key);
}

void JV_LocalizationController::UseRemoteTexts(const DocumentFetcher& fetch) {
  for (const std::string& isoCode : LocalizationConfig::Load().availableLanguages) {
    // Each closure keeps its own copy of `fetch` and the code, since it outlives this call.
    remoteLanguageFiles_.push_back(
        {isoCode, [fetch, isoCode] { return fetch(remoteLanguageCollectionPath, isoCode); }});
  }
  // Rebuilt before `ApplyLanguage` raises the event, so that listeners already find the remote
  // English texts behind the active ones.
  fallbackLocalization_ = BuildLibrary(kFallbackLanguage, /*withRemote=*/true);
  ApplyLanguage(selectedLanguageIsoCode(), /*applyRemote=*/true);
}

std::unique_ptr<LocalizationData> JV_LocalizationController::BuildLibrary(
    const std::string& isoCode, bool withRemote) const {
  std::vector<LocalFileLanguage> files;
  for (const LocalFileLanguage& file : UserData::userLocalization().localeFiles) {
    if (file.isoCode == isoCode) files.push_back(file);
  }
  std::vector<RemoteLanguageFile> documents;
  for (const RemoteLanguageFile& document : remoteLanguageFiles_) {
    // Without `withRemote` the document list stays empty, and the library rests on local files
    // alone.
    if (withRemote && document.id == isoCode) documents.push_back(document);
  }
  return std::make_unique<LocalizationData>(files, documents);
}

}  // namespace Jorvane
