#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/settings/color_roles.h"
#include "platform/engine/color.h"

namespace Jorvane {

// Settings write a colour as "#RRGGBB" or "#RRGGBBAA". Anything else reads as clear.
template <>
struct StoredAs<Color> {
  static std::string Store(Color color) { return "#" + color.ToHexRgba(); }
  static Color Restore(const std::string& text) { return Color::Parse(text).value_or(kClear); }
};

using JV_PaletteColor = JV_ColorSetting;

// One entry of a palette.
struct JV_ColorHelper {
  JV_ColorHelper() = default;
  JV_ColorHelper(JV_Color role, std::string_view hex)
      : colorType(role), color(Color::Parse(hex).value_or(kClear)) {}

  JV_Color colorType{};
  Color color;
  JV_RECORD(JV_ColorHelper, (colorType), (color));
};

// Where every themed colour comes from.
struct JV_ColorPalette {
  // The game's palette, "JV_Settings/ColorPalette".
  static const JV_ColorPalette& Get();

  // The first entry of that role, else the role's default.
  Color GetColor(JV_Color colorType) const;
  // The role's colour blended with white, alpha included.
  Color GetColor(JV_Color colorType, JV_ColorVariant colorVariant) const;
  Color GetColor(JV_PaletteColor color) const {
    return GetColor(color.colorType, color.colorVariant);
  }

  // Replaces the entries with the default of every role.
  void LoadDefaults();

  std::vector<JV_ColorHelper> items;
  JV_RECORD(JV_ColorPalette, (items));
};

// A colour of the game's palette.
inline Color PaletteColor(JV_Color role, JV_ColorVariant variant = JV_ColorVariant::variant_100) {
  return JV_ColorPalette::Get().GetColor(role, variant);
}

}  // namespace Jorvane
