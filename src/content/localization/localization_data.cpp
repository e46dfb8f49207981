/*
 * Builds the table of one language's texts and answers lookups from it. The constructor takes the
 * files in order, then the remote documents; both kinds of load end in `Merge`, where a later
 * value replaces an earlier one. A lookup made before a document arrives sees the files' texts.
 * Problems are logged through the controller, and a source that does not parse adds nothing.
 */
#include "content/localization/localization_data.h"

#include <nlohmann/json.hpp>

#include "content/localization/localization_controller.h"
#include "platform/formats/composite_format.h"

namespace Jorvane {
namespace {

JV_LocalizationController& Service() {
  return JV_LocalizationController::instance();
}

void WarnOfFormat(const std::string& key, std::size_t argumentCount) {
  Service().LogWarning(fmt::format("Localized Text format error. Key: '{}' || Arguments count: {}",
                                   key, argumentCount));
}

}  // namespace

LocalizationData::LocalizationData(const std::vector<LocalFileLanguage>& fileLanguages,
                                   const std::vector<RemoteLanguageFile>& remoteLanguageFiles) {
  for (const LocalFileLanguage& file : fileLanguages) Load(file);
  for (const RemoteLanguageFile& document : remoteLanguageFiles) Load(document);
}

std::optional<std::string> LocalizationData::GetString(const std::string& key,
                                                       const std::vector<std::string>& args) const {
  const auto entry = stringLibrary_.find(key);
  if (entry == stringLibrary_.end()) return std::nullopt;

  const std::optional<std::string>& text = entry->second;
  try {
    if (text) return CompositeFormat(*text, args);
  } catch (const FormatError&) {
    // Warned of below, like an entry without a text.
  }
  // Two cases get here: a bad placeholder, which gives the raw text, and an entry without a text,
  // which gives none. An absent key has left earlier, without a warning.
  WarnOfFormat(key, args.size());
  return text;
}

void LocalizationData::Load(const LocalFileLanguage& file) {
  if (!file.Exists()) {
    Service().LogWarning(
        fmt::format("Locale file not found. [{}]", file.GetAbsolutePath().string()));
    return;
  }
  try {
    Merge(ParseJson(file.ReadAlltext()));
  } catch (const std::exception& error) {
    Service().LogException(error);
  }
}

// Taken by value, because the coroutine can outlast the constructor's loop and the list it walks.
Task<> LocalizationData::Load(RemoteLanguageFile document) {
  const Json fields = co_await document.fetch();
  try {
    if (!fields.is_null()) Merge(fields);
  } catch (const JsonError& error) {
    Service().LogException(error);
  }
}

void LocalizationData::Merge(const Json& texts) {
  // An array would otherwise be walked too, with its indices as keys.
  if (!texts.is_object()) throw JsonError("The texts of a language must be a JSON object");
  for (const auto& [key, value] : texts.items()) {
    // With "a": "x" in a file and "a": 5 in a document, "a" ends up without a text.
    stringLibrary_[key] =
        value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
  }
}

}  // namespace Jorvane
