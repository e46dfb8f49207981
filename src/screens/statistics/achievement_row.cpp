/*
 * Builds the row for one achievement and fills it in one of two looks. The template lays out the
 * parts and stores references to them in the component; Init then needs those references to write
 * texts, colours and the bar. A completed achievement hides the bar's fill, the to-do mark and the
 * award, while an open one shows its count against the threshold.
 */
#include "screens/statistics/achievement_row.h"

#include <cmath>

#include "ui/kit/kit.h"
#include "ui/palette/color_components.h"

namespace Jorvane {

void AchievementRow::Init(const JV_Achievement& ach) {
  achievementRef = &ach;
  txtName->SetText(Label::Escape(ach.localizedAchievementName()));

  const bool completed = ach.Completed();
  // These three are hidden, not removed: the code below still sets the fill and the award text for
  // a completed achievement.
  tbdImage->Object().SetActive(!completed);
  imgProgress->Object().SetActive(!completed);
  txtGemsAwarded->Object().SetActive(!completed);
  Image& icon = imgIconAB->Object().Require<Image>();
  if (completed) {
    txtProgress->SetText("Completed");
    icon.SetColor(kWhite);
    backImage->SetColor(Color{0.3f, 0.6f, 0.3f, 1});
    // The muted ink of the texts would not read on the green.
    for (Label* label : {txtName.Get(), txtProgress.Get(), txtProgressPerc.Get()}) {
      // Switched off before the white is set, so that the palette component does not put its own
      // colour back.
      if (auto* palette = label->Object().Get<JV_ColorTextMesh>()) palette->SetEnabled(false);
      label->SetColor(kWhite);
    }
  } else {
    txtProgress->SetText(fmt::format("{} / {}", ach.GetStatisticValue(), ach.effectiveThreshold()));
    icon.SetColor(Color{0.3f, 0.2f, 0.2f, 0.6f});
    backImage->SetColor(kWhite);
  }

  // Progress is in percent: 62.5 reads "62%" and fills 0.625 of the bar. Only the bar is clamped,
  // so 120 would read "120%" with the bar full.
  const float progress = ach.GetProgressPerc();
  // Halves go to the even neighbour.
  txtProgressPerc->SetText(fmt::format("{}%", std::nearbyint(progress)));
  imgProgress->SetFillAmount(std::clamp(progress / 100, 0.f, 1.f));
  const int award = ach.amountToAward();
  // An award of zero or less leaves the text blank.
  txtGemsAwarded->SetText(award > 0 ? fmt::format("Award: {} Gems", award) : "");
  imgIconAB->Set(ach.iconAB);
}

SceneObject& AchievementRowTemplate(SceneObject& parent) {
  using namespace kit;
  constexpr float kIcon = 40;
  constexpr float kBar = 8;
  constexpr Shape kPill{.radius = Shape::kRound};

  SceneObject& root = Row(parent, "Achievement", Space::Medium, Padding::All(Space::Medium));
  auto& row = root.Add<AchievementRow>();
  // White is the neutral start; Init replaces it with green for a completed achievement.
  row.backImage = Background(root, kWhite, {.radius = Radius::Card});
  Overlay(root, "Border", Ink::Well, {.radius = Radius::Card, .stroke = 1});

  SceneObject& badge = Sized(Group(root, "Badge"), {kIcon, kIcon});
  row.imgIconAB = Picture(badge, "Icon");
  row.tbdImage = Box(badge, "ToDo", Ink::Primary, kPill);
  Sized(row.tbdImage->Object(), {14, 14}).Rect().Place(Anchor::BottomRight, {}, {14, 14});

  SceneObject& texts = Grow(Column(root, "Texts", Space::Tiny), Axis::Horizontal);
  row.txtName = PlainText(texts, "Name", Type::Heading);
  SceneObject& progress = Row(texts, "Progress", Space::Small);
  Wishes(progress).FixHeight(kBar + Space::Small);
  Image& track = Box(progress, "Track", Ink::Well, kPill);
  // The track takes the width left beside the percentage, and the fill is its child, so the fill
  // is measured against the track.
  Grow(Wishes(track.Object()).FixHeight(kBar).Object(), Axis::Horizontal);
  row.imgProgress = Box(track.Object(), "Fill", Ink::Primary, kPill);
  row.txtProgressPerc =
      PlainText(progress, "Percent", Type::Caption.Aligned(Anchor::Right), Ink::Muted);
  // The minimum keeps a short text such as "5%" from giving its room to the growing bar.
  Wishes(row.txtProgressPerc->Object()).SetWidth({.min = 44});

  SceneObject& footer = Row(texts, "Footer", Space::Small);
  row.txtProgress = PlainText(footer, "Count", Type::Caption, Ink::Muted);
  // The count takes the spare width, which pushes the award to the right edge.
  Grow(row.txtProgress->Object(), Axis::Horizontal);
  row.txtGemsAwarded =
      PlainText(footer, "Award", Type::Caption.Aligned(Anchor::Right), Ink::Primary);
  return root;
}

}  // namespace Jorvane
