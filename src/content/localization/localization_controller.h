#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/localization/localization_common.h"
#include "content/localization/localization_key_group.h"
#include "core/services/base_service.h"
#include "platform/formats/json.h"

namespace Jorvane {

class LocalizationData;
struct RemoteLanguageFile;

// The one text lookup. A key's text is that of the player's language, else the English one, else
// the key itself, so a lookup never fails. Within a language, Firestore's document overrides the
// game's file, which overrides the framework's.
class JV_LocalizationController : public BaseService<JV_LocalizationController> {
 public:
  // Gives the fields of a Firestore document; null when there is no such document.
  using DocumentFetcher = std::function<Task<Json>(std::string collection, std::string id)>;

  static constexpr const char* remoteLanguageCollectionPath = "localization";

  // Raised by every `ApplyLanguage`, and not again when remote texts arrive.
  static inline Event<> OnActiveLocalizationChanged;

  static std::string GetString(const std::string& key, const std::vector<std::string>& args = {});
  static std::string GetString(const LocalizationKeyGroup& group);

  static std::string SystemLanguageISO();
  static std::string selectedLanguageIsoCode();

  JV_LocalizationController();
  ~JV_LocalizationController() override;

  // Changes the texts, but not the player's choice: that is `UserLocalization`'s.
  void ApplyLanguage(const std::string& languageIsoCode, bool applyRemote);
  void ApplyLanguage(DeviceLanguage language, bool applyRemote);

  // From the next frame on, remote texts are laid over the files. Safe from any thread.
  void OnFirestoreInitialized(DocumentFetcher fetch);

 private:
  Task<> InitializeRequirements() override;

  std::string GetStringInternal(const std::string& key, const std::vector<std::string>& args);
  void UseRemoteTexts(const DocumentFetcher& fetch);
  std::unique_ptr<LocalizationData> BuildLibrary(const std::string& isoCode, bool withRemote) const;

  std::unique_ptr<LocalizationData> activeLocalization_;
  std::unique_ptr<LocalizationData> fallbackLocalization_;
  std::vector<RemoteLanguageFile> remoteLanguageFiles_;
};

}  // namespace Jorvane
