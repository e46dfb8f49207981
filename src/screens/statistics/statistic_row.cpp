/*
 * Shows one statistic as a translated name and a ready-made value text. The template builds the
 * parts, Init fills them and greys the name of a debug statistic, and Shade gives alternate rows a
 * tint by their position.
 */
#include "screens/statistics/statistic_row.h"

#include "ui/kit/kit.h"
#include "ui/palette/color_components.h"

namespace Jorvane {

void StatisticRow::Init(const std::string& itemName, const std::string& value, bool debugStat) {
  Object().SetName(itemName);
  // The name is looked up by key, so each statistic type needs a text under this prefix.
  localizedName->Set("JV_UserStatistic_" + itemName);
  txtValue->SetText(value);
  if (!debugStat) return;
  // The palette component is switched off first, so that it does not replace the grey.
  if (auto* palette = localizedName->Object().Get<JV_ColorTextMesh>()) palette->SetEnabled(false);
  localizedName->Object().Require<Label>().SetColor(Color::Hex(0x8A8A8A));
}

void StatisticRow::Shade(int index) {
  constexpr float kShade = 50.f / 255;
  // Index 0 is clear and index 1 gets an alpha of 50/255, about 0.2.
  backImage->SetAlpha(index % 2 == 0 ? 0 : kShade);
}

SceneObject& StatisticRowTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = Row(parent, "Statistic", Space::Medium, Padding::Symmetric(Space::Large, 0));
  // Rows are at least as high as a touch target and take no share of spare height.
  Wishes(root).SetHeight({.min = kTouchTarget, .flexible = 0});
  auto& row = root.Add<StatisticRow>();
  // A plain colour, whose alpha no palette change resets: the shaded rows take a light tint of
  // the brand colour.
  row.backImage = Background(root, Ink::Primary.Resolve(), {.radius = Radius::Control});
  row.localizedName = Text(root, "Name", "", Type::Body.Aligned(Anchor::Left));
  // The name takes the spare width, which keeps the values at the right edge.
  Grow(row.localizedName->Object(), Axis::Horizontal);
  row.txtValue = PlainText(root, "Value", Type::Heading.Aligned(Anchor::Right).OneLine());
  Wishes(row.txtValue->Object()).SetWidth({.min = 64});
  return root;
}

}  // namespace Jorvane
