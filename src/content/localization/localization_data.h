#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/task.h"
#include "platform/formats/json.h"
#include "userdata/localization/local_file_language.h"

namespace Jorvane {

// A Firestore document that overrides the texts of one language.
struct RemoteLanguageFile {
  std::string id;  // the ISO code
  // The document's fields; null when there is no such document.
  std::function<Task<Json>()> fetch;
};

// The texts of one language. The files are read at once and the documents merged in when they
// arrive; for a key that several of them hold, the last one wins.
class LocalizationData : public Tracked {
 public:
  LocalizationData(const std::vector<LocalFileLanguage>& fileLanguages,
                   const std::vector<RemoteLanguageFile>& remoteLanguageFiles);

  // None when the key has no text here. A text that does not format is given as it stands.
  std::optional<std::string> GetString(const std::string& key,
                                       const std::vector<std::string>& args) const;

 private:
  void Load(const LocalFileLanguage& file);
  Task<> Load(RemoteLanguageFile document);
  void Merge(const Json& texts);

  // An entry without a text masks what an earlier source said.
  std::map<std::string, std::optional<std::string>> stringLibrary_;
};

}  // namespace Jorvane
