/*
 * Checks how a colour is found and then applied: by role in a palette with defaults behind it,
 * from text in the remote config, and by the components that colour a label or an icon. The first
 * two tests need no engine; the others run on the engine fixture.
 */
#include "core/remote_config/remote_config.h"
#include "support/engine_fixture.h"
#include "ui/palette/button_secondary_object.h"
#include "ui/palette/color_components.h"

namespace Jorvane {
namespace {

using PaletteTest = EngineTest;

TEST(Palette, TakesTheFirstEntryOfARoleElseItsDefault) {
  JV_ColorPalette palette{{{JV_Color::primary, "#112233"}, {JV_Color::primary, "#445566"}}};
  EXPECT_EQ(palette.GetColor(JV_Color::primary).ToHexRgba(), "112233FF");
  EXPECT_EQ(palette.GetColor(JV_Color::tertiary).ToHexRgba(), "1BBC7A7F");
  // A value outside the known roles has no default either and comes out white.
  EXPECT_EQ(palette.GetColor(static_cast<JV_Color>(99)), kWhite);

  palette.LoadDefaults();
  EXPECT_EQ(palette.items.size(), 8u);
  EXPECT_EQ(palette.GetColor(JV_Color::primary).ToHexRgb(), "8F24CE");
}

TEST(Palette, AVariantBlendsWithWhiteAlphaIncluded) {
  // Each channel keeps 60% and takes 40% of 255, which is 102. Red 1B is 27, so 16.2 + 102 gives
  // 118, or 76; alpha 7F is 127, so 76.2 + 102 gives 178, or B2.
  EXPECT_EQ(JV_ColorPalette().GetColor(JV_Color::tertiary, JV_ColorVariant::variant_60).ToHexRgba(),
            "76D7AFB2");
}

TEST_F(PaletteTest, ARemoteColourMayLackItsHashAndIsWhiteWhenItIsNoColour) {
  for (const auto& [text, hex] :
       {std::pair{"#FF0000", "FF0000"}, {"00ff00", "00FF00"}, {"red", "FFFFFF"}}) {
    // The same text answers whatever key is asked for, so the colour needs none set.
    RemoteConfig::SetSource({.text = [text](const std::string&) { return std::string(text); }});
    for (const auto type : {JV_ColorType::remoteConfig, JV_ColorType::remoteConfigLocal}) {
      JV_CustomColor color;
      color.colorType = type;
      EXPECT_EQ(color.GetColor().ToHexRgb(), hex) << text;
    }
  }
}

TEST_F(PaletteTest, ALabelKeepsItsOwnAlpha) {
  auto& label = AddCanvas().Add<Label>();
  // Set before the colour component is added, because the question is whether adding it overwrites
  // the alpha.
  label.SetAlpha(0.5f);
  label.Object().Add<JV_ColorTextMesh>(JV_Color::primary);
  EXPECT_EQ(label.GetColor(), PaletteColor(JV_Color::primary).WithAlpha(0.5f));
}

TEST_F(PaletteTest, AnIconFollowsItsButton) {
  auto& button = AddCanvas().Add<Button>();
  const auto& icon = Instantiate<Image>(
      [&](SceneObject& parent) -> SceneObject& {
        SceneObject& object = parent.AddChild("Icon");
        object.Add<Image>();
        object.Add<JV_ColorImage>(JV_Color::primary);
        auto& follower = object.Add<ButtonSecondaryObjectColor>();
        follower.btn = button;
        follower.disabledColor = kGrey;
        return object;
      },
      button.Object());

  // Disabled comes first, so the second round shows that the grey is taken off again and not
  // multiplied in for good.
  for (const bool enabled : {false, true}) {
    button.SetInteractable(enabled);
    RunFrames();
    EXPECT_EQ(icon.GetColor(), PaletteColor(JV_Color::primary) * (enabled ? kWhite : kGrey));
  }
}

}  // namespace
}  // namespace Jorvane
