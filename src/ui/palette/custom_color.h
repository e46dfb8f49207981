#pragma once

#include "core/remote_config/keys.h"
#include "ui/palette/color_palette.h"

namespace Jorvane {

JV_ENUM(JV_ColorType, (plain, 0), (colorPalette, 1), (remoteConfig, 2), (remoteConfigLocal, 3));

// A colour that a template gives outright, by its role, or by a framework remote-config key.
struct JV_CustomColorBase {
  virtual ~JV_CustomColorBase() = default;

  // White when a remote value is no colour.
  virtual Color GetColor() const;

  JV_ColorType colorType = JV_ColorType::plain;
  Color plainColor = kWhite;
  JV_PaletteColor paletteColor{JV_Color::primary};
  RCJorvaneInternal rcjvKey{};
};

// The same, or by one of the game's remote-config keys.
struct JV_CustomColor : JV_CustomColorBase {
  JV_CustomColor() = default;
  JV_CustomColor(Color color) { plainColor = color; }
  JV_CustomColor(JV_Color role, JV_ColorVariant variant = JV_ColorVariant::variant_100);

  Color GetColor() const override;

  RCGameKeys rcgmKey{};
};

}  // namespace Jorvane
