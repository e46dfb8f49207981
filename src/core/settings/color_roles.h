#pragma once

#include "platform/formats/enum.h"
#include "platform/formats/record.h"

namespace Jorvane {

// The roles of the palette, each with its default colour. Settings name them as spelled here.
JV_ENUM(JV_Color, (pwkWhite, 0, "#F6F7F2"), (pwkGrey, 1, "#707070"),
        (trasnparentBlackTint, 2, "#101222CB"), (primary, 3, "#8F24CE"), (secondary, 4, "#BC7BE1"),
        (tertiary, 5, "#1BBC7A7F"), (textTitle, 6, "#6C6E77"), (textBlack, 7, "#1012227F"));

// The share of the role's colour, in percent, in a blend with white.
JV_ENUM(JV_ColorVariant, (variant_100, 100), (variant_80, 80), (variant_60, 60), (variant_40, 40),
        (variant_20, 20));

// A colour of the palette, as a settings asset names it. `JV_ColorPalette` resolves it.
struct JV_ColorSetting {
  JV_Color colorType = JV_Color::pwkWhite;
  JV_ColorVariant colorVariant = JV_ColorVariant::variant_100;

  bool operator==(const JV_ColorSetting&) const = default;
  JV_RECORD(JV_ColorSetting, (colorType), (colorVariant));
};

}  // namespace Jorvane
