#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"

namespace Jorvane {

// What the tags around a character say about it.
struct CharacterFormat {
  bool bold = false;
  bool underlined = false;
  bool subscript = false;
  std::optional<Color> color;
  // In canvas units.
  float size = 0;
  // An index into `RichText::links`.
  std::optional<int> link;

  friend bool operator==(const CharacterFormat&, const CharacterFormat&) = default;
};

// A text with its markup read. label.h lists the tags; "<lt>" stands for a literal "<".
struct RichText {
  static RichText Parse(std::string_view markup, float baseSize);

  std::u32string characters;
  // One for each character.
  std::vector<CharacterFormat> formats;
  std::vector<std::string> links;
};

}  // namespace Jorvane
