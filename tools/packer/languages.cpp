/*
 * Splits area files, which hold every language side by side, into one flat file for each language.
 * All areas are read into one Library, which collects faults as text instead of stopping at the
 * first, so a single run reports as many as it can. Writing comes last and happens only if no
 * fault was found.
 */
#include "packer/languages.h"

#include <array>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/text.h"
#include "platform/formats/files.h"

namespace Jorvane::packer {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::array kLanguages = {"en", "es", "fr", "de"};

// Uses ReplaceSpans just to visit the spans and drops the text it returns. As the result is a set,
// a translation may reorder or repeat placeholders.
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> placeholders;
  ReplaceSpans(text, "{", "}", [&](const std::string& inside) {
    placeholders.insert(inside);
    return "";
  });
  return placeholders;
}

class Library {
 public:
  void AddArea(const fs::path& file) {
    // A parsed object keeps only the last of two equal keys, so they are counted on the way in.
    const auto noteKey = [&](int depth, Json::parse_event_t event, const Json& key) {
      // Depth 1 holds the entries' own keys, while the language codes lie deeper and repeat in
      // every entry. Returning true keeps what was parsed.
      if (depth != 1 || event != Json::parse_event_t::key) return true;
      const auto [home, isNew] = areaOfKey_.emplace(key, file.filename());
      if (!isNew) Fault(file, home->first, "is already in " + home->second);
      return true;
    };
    try {
      const Json area = Json::parse(ReadFile(file), noteKey);
      for (const auto& [key, texts] : area.items()) AddEntry(file, key, texts);
    } catch (const Json::exception& error) {
      Fault(file, "the file", error.what());
    }
  }

  void Write(const std::string& outputStem) {
    if (!faults_.empty()) throw std::runtime_error("faulty texts" + faults_);
    for (const std::string language : kLanguages) {
      WriteFileAtomically(outputStem + language + ".json", Json(texts_[language]).dump(1));
    }
  }

 private:
  void AddEntry(const fs::path& file, const std::string& key, const Json& texts) {
    for (const std::string language : kLanguages) {
      // English is first in the list, so an entry without it ends here, before the next check
      // looks it up.
      if (!texts.contains(language)) return Fault(file, key, "lacks the language " + language);
      if (Placeholders(texts[language]) != Placeholders(texts[kLanguages.front()])) {
        Fault(file, key, "has other placeholders in " + language);
      }
      texts_[language][key] = texts[language];
    }
  }

  void Fault(const fs::path& file, std::string_view key, std::string_view what) {
    faults_ += fmt::format("\n{}: {} {}", file.string(), key, what);
  }

  std::map<std::string, std::string> areaOfKey_;
  std::map<std::string, std::map<std::string, std::string>> texts_;
  std::string faults_;
};

}  // namespace

void WriteLanguageFiles(const fs::path& folder, const std::string& outputStem) {
  // A directory is listed in no fixed order. The set sorts the files, so that the same one always
  // counts as a key's first home.
  std::set<fs::path> areas;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".json") areas.insert(file);
  }
  Library library;
  for (const fs::path& area : areas) library.AddArea(area);
  library.Write(outputStem);
}

}  // namespace Jorvane::packer
