/*
 * Builds toggles and dropdowns from the kit's shapes and hands the parts to the components that
 * work with them. A toggle is made of the row itself, and its mark or switch is added as a child.
 * Both dropdowns get their frame and their list and item templates from AddDropdown, and the rest
 * from AddCaptionAndArrow. They differ in the holder of caption and arrow: the face in one, the
 * whole dropdown object in the other.
 */
#include "ui/kit/choices.h"

#include "platform/widgets/canvas.h"
#include "ui/controls/toggles.h"
#include "ui/kit/kit.h"

namespace Jorvane::kit {
namespace {

constexpr Shape kPill{.radius = Shape::kRound};
constexpr float kMarkSize = 24;

Toggle& MakeToggle(SceneObject& row) {
  auto& toggle = row.Add<Toggle>();
  AddTouchFeedback(toggle);
  return toggle;
}

// Adds an empty outline to the row. Returns the filled shape that covers it while the toggle is on.
SceneObject& AddMark(SceneObject& row, float radius) {
  Image& outline = Box(row, "Mark", Ink::Text.Faded(0.3f), {.radius = radius, .stroke = 2});
  Sized(outline.Object(), {kMarkSize, kMarkSize});
  SceneObject& filled = Box(outline.Object(), "On", Ink::Primary, {.radius = radius}).Object();
  // The fade group sits on the filled shape, so whatever a caller puts inside the returned object,
  // a check or a dot, shows and hides with it.
  row.Add<JV_ToggleCheckmark>().checkmark = filled.Add<FadeGroup>();
  return filled;
}

SceneObject& DropdownListTemplate(SceneObject& parent) {
  // The closed face is centred in a touch target of another height, and the list begins at its
  // lower edge. Were the target 44 and the face 36, the inset would be 4 and this 40.
  constexpr float kTop = (kTouchTarget + FramedDropdown::kClosedHeight) / 2;
  SceneObject& list = Column(parent, "List");
  // The height of 0 is only a start: the SizeFitter takes it from the items.
  list.Rect().Dock(Anchor::Top, 0, {.top = kTop});
  list.Add<SizeFitter>(Axis::Vertical);
  return list;
}

SceneObject& DropdownItemTemplate(SceneObject& parent) {
  // The children are counted before Group adds this one, so in an empty list the first item is
  // "Item0".
  SceneObject& item = Group(parent, "Item" + std::to_string(parent.ChildCount()));
  Wishes(item).FixHeight(FramedDropdown::kItemHeight);
  PlainText(item, "Text", Type::Body.Weighted(FontWeight::SemiBold).OneLine(), kWhite)
      .Rect()
      .Fill(Padding::Symmetric(Space::Medium, 0));
  MakeButton(item);
  return item;
}

// All but the caption and the arrow.
template <typename Class>
Class& AddDropdown(SceneObject& parent, std::string name, float width) {
  constexpr float kInset = (kTouchTarget - FramedDropdown::kClosedHeight) / 2;
  SceneObject& object = Sized(Group(parent, std::move(name)), {width, kTouchTarget});
  // The image spans the whole object, so touches just above or below the face count too.
  object.Add<Image>().takesHits = true;

  SceneObject& border = Group(object, "border");
  border.Rect().Dock(Anchor::Top, FramedDropdown::kClosedHeight, {.top = kInset});
  // DropdownField looks this child up by the name "inner" and uses it unchecked, so the two must
  // change together.
  Box(border, "inner", Ink::Card, {.radius = Radius::Control})
      .Object()
      .Add<Canvas>(FramedDropdown::kFaceOrder);
  Box(border, "innerBorder", Ink::Primary, {.radius = Radius::Control, .stroke = 1.5f})
      .Object()
      .Add<Canvas>(FramedDropdown::kOutlineOrder);

  auto& dropdown = object.Add<Class>();
  dropdown.border = border.Rect();
  dropdown.listTemplate = DropdownListTemplate;
  dropdown.itemTemplate = DropdownItemTemplate;
  return dropdown;
}

// In a band of that height along the top of `holder`.
void AddCaptionAndArrow(Dropdown& dropdown, SceneObject& holder, float height) {
  constexpr float kArrow = 22;
  dropdown.caption =
      PlainText(holder, "label", Type::Body.Weighted(FontWeight::SemiBold).OneLine());
  // The right margin is the arrow's width plus its distance from the edge, so the caption ends
  // where the arrow begins.
  dropdown.caption->Rect().Dock(Anchor::Top, height,
                                {.left = Space::Medium, .right = kArrow + Space::Small});
  SceneObject& arrow = Icon(holder, "down", Ink::Primary, kArrow).Object();
  // Icon names its object "Icon"; LayeredDropdownField finds it as "arrow".
  arrow.SetName("arrow");
  // This replaces the centring that Icon did. The offset centres the arrow in the band: for a
  // height of 36 it is (22 - 36) / 2 = -7, which leaves 7 above and below.
  arrow.Rect().Place(Anchor::TopRight, {-Space::Small, (kArrow - height) / 2}, {kArrow, kArrow});
}

}  // namespace

Toggle& MakeSwitch(SceneObject& row) {
  constexpr float kThumb = 26;
  Toggle& toggle = MakeToggle(row);
  auto& look = row.Add<JV_ToggleSwitch>();
  // The holder is 46 by 26, which leaves the thumb 20 points to travel.
  SceneObject& holder = Sized(Group(row, "Switch"), {kThumb + 20, kThumb});
  look.switchTrack = Box(holder, "Track", kWhite, kPill);
  look.switchTrack->Rect().Fill(Padding::Symmetric(2, Space::Tiny));
  SceneObject& thumb = Sized(Group(holder, "Thumb"), {kThumb, kThumb});
  look.thumbParent = thumb.Rect();
  look.thumbImg = RaisedFace(thumb, kWhite, kPill, 2);
  // Added after the raised face, so the rim is drawn over it.
  Overlay(thumb, "Rim", Ink::Hairline, {.radius = Shape::kRound, .stroke = 1});
  return toggle;
}

Toggle& MakeCheckbox(SceneObject& row) {
  Toggle& toggle = MakeToggle(row);
  Icon(AddMark(row, 7), "check", Ink::OnDark, 20);
  return toggle;
}

Toggle& MakeRadioButton(SceneObject& row, ToggleGroup& group) {
  Toggle& toggle = MakeToggle(row);
  toggle.SetGroup(group);
  Sized(Box(AddMark(row, Shape::kRound), "Dot", Ink::OnDark, kPill).Object(), {10, 10});
  return toggle;
}

JV_DropdownOptimized& DropdownField(SceneObject& parent, std::string name, float width) {
  auto& dropdown = AddDropdown<JV_DropdownOptimized>(parent, std::move(name), width);
  // Caption and arrow go inside the face, and their band is as high as it is.
  AddCaptionAndArrow(dropdown, *dropdown.border->Object().Find("inner"),
                     FramedDropdown::kClosedHeight);
  return dropdown;
}

JV_Dropdown& LayeredDropdownField(SceneObject& parent, std::string name, float width) {
  auto& dropdown = AddDropdown<JV_Dropdown>(parent, std::move(name), width);
  // The holder is the full touch target here, so the band takes that height; the face is centred
  // in it, and the caption still lines up.
  AddCaptionAndArrow(dropdown, dropdown.Object(), kTouchTarget);
  // These two lie outside the border and its canvases, so each gets a canvas of its own.
  for (const char* layer : {"label", "arrow"}) dropdown.Object().Find(layer)->Add<Canvas>();
  return dropdown;
}

}  // namespace Jorvane::kit
