/*
 * Lays out the bar with both teams' totals and writes the figures into it. The template makes one
 * half per team and hands the labels of each to the component on the root. It fills in no figures
 * itself: UpdateScores does, reading the game's score calculator whenever it is called.
 */
#include "game/sheets/score_bar.h"

#include "game/flow/game.h"
#include "game/sheets/sheet_pieces.h"
#include "game/sheets/sheet_templates.h"
#include "ui/kit/kit.h"

namespace Spades {

using namespace Jorvane;

namespace {

struct TeamCells {
  Label& score;
  LocalizedText& bags;
};

// Returns the two texts that change later; the dot and the team's name are set here for good.
TeamCells AddTeam(SceneObject& bar, int team) {
  using namespace kit;
  SceneObject& half = Row(bar, team == 0 ? "Us" : "Them", Space::Small,
                          Padding::Symmetric(Space::Medium, 0), Anchor::Center);
  Grow(half, Axis::Horizontal);
  Sized(Box(half, "Dot", TeamPaint(team), {.radius = Shape::kRound}).Object(), {10, 10});

  SceneObject& names =
      Wishes(Column(half, "Names")).SetWidth({.min = 60, .preferred = 90}).Object();
  Text(names, "Team", TeamNameKey(team), Type::Caption.Weighted(FontWeight::Bold).OneLine(),
       Ink::OnDark);
  LocalizedText& bags = Text(names, "Bags", "", Type::Small.OneLine(), Ink::MutedOnDark);
  Label& score =
      PlainText(half, "Score", Type::Title.Sized(22).Aligned(Anchor::Right).OneLine(), Ink::OnDark);
  // A fixed width keeps the names in place when the total gains a digit or a minus sign.
  Wishes(score.Object()).FixWidth(60);
  return {score, bags};
}

}  // namespace

void UIScoreBar::UpdateScores() {
  // Entry 0 goes to the team 1 labels and entry 1 to team 2, so both entries must exist before
  // this is called.
  const std::vector<TeamScoreData>& teams = Game::Manager->scoreCalculator.teams;
  team1Score->SetText(std::to_string(teams[0].OverallPoints()));
  team2Score->SetText(std::to_string(teams[1].OverallPoints()));
  team1Bags->Set("GM_ScoreNavBar_Bags", {std::to_string(teams[0].OverallBags())});
  team2Bags->Set("GM_ScoreNavBar_Bags", {std::to_string(teams[1].OverallBags())});
}

SceneObject& ScoreBarTemplate(SceneObject& parent) {
  SceneObject& root = kit::Row(parent, "ScoreSheet");
  kit::Background(root, kit::Ink::Smoke, {.radius = kit::Radius::Card});
  // Makes the whole bar a button; what a tap does is not set here.
  kit::MakeButton(root);

  const TeamCells us = AddTeam(root, 0);
  kit::Sized(kit::Box(root, "Divider", kit::Ink::Glass).Object(), {1, 26});
  const TeamCells them = AddTeam(root, 1);

  auto& bar = root.Add<UIScoreBar>();
  bar.team1Score = us.score;
  bar.team1Bags = us.bags;
  bar.team2Score = them.score;
  bar.team2Bags = them.bags;
  return root;
}

}  // namespace Spades
