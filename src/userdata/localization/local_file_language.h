#pragma once

#include <string>
#include <utility>

#include "core/files/local_file.h"
#include "platform/formats/enum.h"

namespace Jorvane {

// Who owns a language file. The string value starts the file's name.
JV_ENUM(LocalizationSource, (GAME, 0, "gm"), (JORVANE, 1, "jv"));

// One owner's texts in one language: a flat JSON object from key to text.
class LocalFileLanguage final : public LocalFile {
 public:
  LocalFileLanguage(InternalFileLocation location, LocalizationSource source, std::string iso)
      : LocalFile(location), localizationSource(source), isoCode(std::move(iso)) {}

  std::string GetRelativeFileName() const override {
    return fmt::format("languages/{}localizationfile_{}.json", GetStringValue(localizationSource),
                       isoCode);
  }

  LocalizationSource localizationSource;
  std::string isoCode;
};

}  // namespace Jorvane
