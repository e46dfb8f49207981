/*
 * Builds a slider and a text field from the kit's shapes. The visible parts are made first and
 * then assigned to the control: fill and handle for the slider, placeholder and label for the text
 * field. Heights start from the touch target, however thin the drawn parts are.
 */
#include "ui/kit/fields.h"

#include "content/localization/localized_text.h"
#include "platform/widgets/mask.h"
#include "ui/kit/basics.h"

namespace Jorvane::kit {

Slider& SliderField(SceneObject& parent, std::string name) {
  constexpr float kThumb = 26;
  constexpr float kTrack = 6;
  constexpr Shape kPill{.radius = Shape::kRound};

  SceneObject& object = Group(parent, std::move(name));
  Wishes(object).SetWidth({.flexible = 1}).FixHeight(kTouchTarget);
  // The track is only 6 points high, so an image over the whole field takes the hits.
  object.Add<Image>().takesHits = true;

  SceneObject& track = Box(object, "Track", Ink::Hairline, kPill).Object();
  // Anchored to both ends but one thumb shorter: a field 300 wide has a track of 274, and the 13
  // points left at each end hold half the thumb when it stands at an end.
  track.Rect().SetAnchors(Anchor::Left, Anchor::Right).SetSizeDelta({-kThumb, kTrack});
  Image& fill = Box(track, "Fill", Ink::Primary, kPill);
  SceneObject& thumb = Sized(Group(track, "Thumb"), {kThumb, kThumb});
  RaisedFace(thumb, Ink::Card, kPill, 3);
  Overlay(thumb, "Ring", Ink::Primary, {.radius = Shape::kRound, .stroke = 3});

  auto& slider = object.Add<Slider>();
  slider.fill = fill.Rect();
  slider.handle = thumb.Rect();
  return slider;
}

TextField& InputField(SceneObject& parent, std::string name, std::string_view placeholderKey,
                      int lines) {
  constexpr float kLineHeight = 20;
  const bool multiline = lines > 1;

  SceneObject& object =
      Box(parent, std::move(name), Ink::Card, {.radius = Radius::Control}).Object();
  // Each line after the first adds 20 points, so three lines add 40.
  Wishes(object).FixHeight(kTouchTarget + (lines - 1) * kLineHeight);
  Overlay(object, "Border", Ink::Text.Faded(0.2f), {.radius = Radius::Control, .stroke = 1});
  SceneObject& area = Group(object, "TextArea");
  area.Rect().Fill(Padding::Symmetric(Space::Medium, multiline ? Space::Medium : 0));
  // Both texts go inside the mask, so long input is cut at the insets and does not run over the
  // border.
  area.Add<Mask>();

  Font font = Type::Body.Aligned(multiline ? Anchor::TopLeft : Anchor::Left);
  font.wraps = multiline;
  auto& field = object.Add<TextField>();
  field.multiline = multiline;
  field.placeholder =
      Text(area, "Placeholder", placeholderKey, font.Shrinking(), Ink::Muted).Object().Get<Label>();
  field.label = PlainText(area, "Text", font);
  return field;
}

}  // namespace Jorvane::kit
