/*
 * Builds the three kinds of settings row out of kit widgets. Each template makes the container,
 * lets `Bind` add the row component with its title and layout element, and then adds the control.
 * No value is shown yet: the row's `Init` loads it from the option later.
 */
#include "ui/kit/choices.h"
#include "ui/kit/fields.h"
#include "ui/kit/kit.h"
#include "ui/options/option_rows.h"

namespace Jorvane {
namespace {

using namespace kit;

constexpr float kRowHeight = 56;
const Font kTitleFont = Type::Heading.OneLine();

// The component and the layout element go on `root`, the title on `titleParent`. These differ
// where the title shares a header with another widget.
template <typename Row>
Row& Bind(SceneObject& root, SceneObject& titleParent) {
  auto& row = root.Add<Row>();
  row.layoutElement = Wishes(root);
  row.layoutHeight = kRowHeight;
  row.txtTitle = Text(titleParent, "Title", "", kTitleFont);
  Grow(row.txtTitle->Object(), Axis::Horizontal);
  return row;
}

}  // namespace

SceneObject& OptionToggleTemplate(SceneObject& parent) {
  SceneObject& root = ListRow(parent, "OptionToggle");
  auto& row = Bind<JV_OptionBoolGO>(root, root);
  row.toggle = MakeSwitch(root);
  return root;
}

SceneObject& OptionSliderTemplate(SceneObject& parent) {
  SceneObject& root =
      Card(parent, "OptionSlider", 0, Padding::Symmetric(Space::Large, Space::Small));
  SceneObject& header = Row(root, "Header", Space::Medium);
  Wishes(header).FixHeight(kTouchTarget - Space::Small);
  auto& row = Bind<JV_OptionSliderGO>(root, header);
  // Replaces the height that `Bind` set, to make room for the slider under the header. It takes
  // effect when the row loads and calls `SetHeight`.
  row.layoutHeight = kRowHeight + kTouchTarget;
  row.txtValue = PlainText(header, "Value", Type::Title.Aligned(Anchor::Right), Ink::Primary);
  row.slider = SliderField(root, "Slider");
  return root;
}

SceneObject& OptionListTemplate(SceneObject& parent) {
  SceneObject& root = Card(parent, "OptionList", 0, Padding::Symmetric(Space::Large, Space::Tiny));
  SceneObject& header = Row(root, "Header", Space::Medium);
  // Less the card's padding above and below, so that header and padding together fill
  // `kRowHeight`.
  Wishes(header).FixHeight(kRowHeight - 2 * Space::Tiny);
  auto& row = Bind<JV_OptionListGO>(root, header);
  row.dropDown = DropdownField(header, "Dropdown", 150);
  // The open list rises above the rows below.
  row.optionHeight = 0;
  return root;
}

}  // namespace Jorvane
