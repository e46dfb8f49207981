/*
 * Turns a colour setting into a colour according to its `colorType`. `JV_CustomColor` handles
 * `remoteConfigLocal` itself and leaves the other kinds to the base.
 */
#include "ui/palette/custom_color.h"

#include "core/remote_config/remote_config.h"

namespace Jorvane {
namespace {

// Remote values may leave out the "#".
Color RemoteColor(const RCKeyName& key, RCJorvaneInternal keyOfFallback) {
  const std::string text = RemoteConfig::GetRCValueStr(key, GetStringValue(keyOfFallback));
  // "ff8800" is parsed as "#ff8800"; text that still does not parse gives white.
  return Color::Parse(text.starts_with('#') ? text : "#" + text).value_or(kWhite);
}

}  // namespace

Color JV_CustomColorBase::GetColor() const {
  switch (colorType) {
    case JV_ColorType::plain:
      return plainColor;
    case JV_ColorType::colorPalette:
      return JV_ColorPalette::Get().GetColor(paletteColor);
    case JV_ColorType::remoteConfig:
      return RemoteColor(rcjvKey, rcjvKey);
    default:
      return kWhite;
  }
}

JV_CustomColor::JV_CustomColor(JV_Color role, JV_ColorVariant variant) {
  // Without this the type would stay `plain` and the role would be ignored.
  colorType = JV_ColorType::colorPalette;
  paletteColor = {role, variant};
}

Color JV_CustomColor::GetColor() const {
  // The game's key is looked up, with the framework key's string as the fallback.
  return colorType == JV_ColorType::remoteConfigLocal ? RemoteColor(rcgmKey, rcjvKey)
                                                      : JV_CustomColorBase::GetColor();
}

}  // namespace Jorvane
