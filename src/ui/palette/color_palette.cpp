/*
 * Resolves a role to a colour: the palette's own entry, else the role's string parsed as a colour,
 * else white. A variant then blends that with white and rounds the result.
 */
#include "ui/palette/color_palette.h"

#include <algorithm>

#include "core/common/colors.h"
#include "core/settings/settings_asset.h"

namespace Jorvane {
namespace {

Color RoundedToBytes(Color color) {
  // Snaps each channel to a multiple of 1/255, the steps that a byte can hold.
  const auto [r, g, b, a] = color.ToBytes();
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace

const JV_ColorPalette& JV_ColorPalette::Get() {
  // Loaded on the first call and kept for the rest of the run.
  static const auto asset = LoadSettingsAsset<JV_ColorPalette>("JV_Settings/ColorPalette");
  return asset;
}

Color JV_ColorPalette::GetColor(JV_Color colorType) const {
  const auto entry = std::ranges::find(items, colorType, &JV_ColorHelper::colorType);
  if (entry != items.end()) return entry->color;
  return Color::Parse(GetStringValue(colorType)).value_or(kWhite);
}

Color JV_ColorPalette::GetColor(JV_Color colorType, JV_ColorVariant colorVariant) const {
  // The variant's number is a percentage: 40 gives 0.4.
  const float share = static_cast<float>(colorVariant) / 100;
  return RoundedToBytes(Common::ColorBlendOpacity(GetColor(colorType), kWhite, share));
}

void JV_ColorPalette::LoadDefaults() {
  items.clear();
  for (const JV_Color role : EnumValues<JV_Color>()) items.emplace_back(role, GetStringValue(role));
}

}  // namespace Jorvane
