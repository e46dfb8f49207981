/*
 * Shows the score of one round at a time and pages through the rest. OpenLastRound takes the score
 * from the game and picks the last round; the table, the title and the arrows are then all drawn
 * from `score` and `currentScore`. CellText turns a round's record into the text of one cell. A
 * derived sheet can have the points and totals revealed with a pop instead of set at once.
 */
#include "game/sheets/score_sheet.h"

#include <algorithm>

#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/sheets/score_line.h"

namespace Spades {

using namespace Jorvane;

namespace {

// Long enough for the sheet to have risen.
constexpr float kRevealDelay = 0.5f;

std::string Bold(int value) {
  return fmt::format("<b>{}</b>", value);
}

std::string RedIfNegative(int value) {
  return value < 0 ? fmt::format("<b><color=#FF0000>{}</color></b>", value) : std::to_string(value);
}

// A bonus of -50 gives a small red (-50); zero or more gives an empty note.
std::string PenaltyNote(const TeamScorePerRound& round) {
  const int bonus = round.ReturnBonusScore();
  return bonus < 0 ? fmt::format("<sub><color=#FF0000>({})</color></sub>", bonus) : "";
}

}  // namespace

void UIAnalyticScorePopUp::OnCreate() {
  JV_SlidingWindow::OnCreate();
  // ShowScoreAnalysis is virtual, so a derived sheet's override is what runs here.
  OnViewChanged.Subscribe(*this, &UIAnalyticScorePopUp::ShowScoreAnalysis);
}

void UIAnalyticScorePopUp::OnBeforeShow() {
  winningScoreText->Set("GM_ScorePopUp_WinningScore", {std::to_string(Rules::winningScore)});
}

void UIAnalyticScorePopUp::ShowScoreAnalysis(bool open) {
  if (!open) return;
  OpenLastRound();
  UpdateTable();
}

void UIAnalyticScorePopUp::OpenLastRound() {
  // This is a copy, so paging keeps to the same rounds even if the game's score changes before the
  // next opening.
  score = Game::Manager->scoreCalculator.teams;
  currentScore = std::max(0, RoundCount() - 1);
  UpdateTitle();
  UpdateBtns();
}

void UIAnalyticScorePopUp::TurnPage(int step) {
  // Must come first: a reveal still waiting would write the last round's values over the page
  // turned to.
  StopAnimations();
  // With three rounds the index stays within 0 to 2; with none it stays 0.
  currentScore = std::clamp(currentScore + step, 0, std::max(0, RoundCount() - 1));
  UpdateTable();
  UpdateBtns();
  UpdateTitle();
}

void UIAnalyticScorePopUp::UpdateTitle() {
  round->Set("GM_ScorePopUp_EndRound_Title_Round", {std::to_string(currentScore + 1)});
}

void UIAnalyticScorePopUp::UpdateBtns() {
  leftArrowBtn->SetInteractable(currentScore > 0);
  // With no rounds this compares 0 with -1, so both arrows are off.
  rightArrowBtn->SetInteractable(currentScore < RoundCount() - 1);
}

void UIAnalyticScorePopUp::UpdateTable() {
  if (RoundCount() == 0) {
    for (const Ref<UIScoreLine>& line : linesPool) line->InitializeScore("0", "0");
    return linesPool[Points]->SetPenalty("", "");
  }
  for (Line line : {Tricks, Bags, NilPoints, Points, TotalBags, Penalty, Total}) {
    linesPool[line]->InitializeScore(CellText(line, 0, currentScore),
                                     CellText(line, 1, currentScore));
  }
  linesPool[Points]->SetPenalty(PenaltyNote(score[0].ReturnRoundScoreOfIndex(currentScore)),
                                PenaltyNote(score[1].ReturnRoundScoreOfIndex(currentScore)));
}

void UIAnalyticScorePopUp::UpdateTableWithAnimations() {
  // Fills every line first; the loop below then restarts just the points and the total as reveals.
  UpdateTable();
  if (RoundCount() == 0) return;
  // The first round has nothing to go from.
  const bool first = RoundCount() < 2;
  // From the second round on, the round before is read too, so `currentScore` must be at least 1,
  // as OpenLastRound leaves it.
  for (Line line : {Points, Total}) {
    linesPool[line]->InitializeScore(
        CellText(line, 0, currentScore), CellText(line, 1, currentScore),
        first ? "" : CellText(line, 0, currentScore - 1),
        first ? "" : CellText(line, 1, currentScore - 1), kRevealDelay);
  }
}

void UIAnalyticScorePopUp::StopAnimations() {
  for (const Ref<UIScoreLine>& line : linesPool) line->StopAnimations();
}

int UIAnalyticScorePopUp::RoundCount() const {
  // Counted on the first team alone, so both teams must have the same number of rounds.
  return score.empty() ? 0 : static_cast<int>(score[0].teamScorePerRound.size());
}

std::string UIAnalyticScorePopUp::CellText(Line line, int team, int roundIndex) const {
  const TeamScorePerRound record = score[team].ReturnRoundScoreOfIndex(roundIndex);
  // The order must match the Line enum, which indexes this array. Tricks read as won over bid,
  // such as 4/3.
  const std::array<std::string, LineCount> texts{
      Bold(record.points),
      fmt::format("{}/{}", record.wonTricks, record.bids),
      std::to_string(record.bags),
      RedIfNegative(record.nilPoints),
      Bold(record.overallPoints),
      RedIfNegative(record.penalty),
      std::to_string(record.overallBags)};
  return texts[line];
}

}  // namespace Spades
