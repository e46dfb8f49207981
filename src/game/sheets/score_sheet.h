#pragma once

#include <array>

#include "game/rules/score.h"
#include "ui/windows/sliding_window.h"

namespace Spades {

class UIScoreLine;

// The score of one round, with arrows to page through the others. Opened from the table, it shows
// the last round whenever it is expanded.
class UIAnalyticScorePopUp : public Jorvane::JV_SlidingWindow {
 public:
  // Positions in `linesPool`.
  enum Line { Points, Tricks, Bags, NilPoints, Total, Penalty, TotalBags, LineCount };

  Jorvane::Ref<Jorvane::LocalizedText> round;
  Jorvane::Ref<Jorvane::LocalizedText> winningScoreText;
  std::array<Jorvane::Ref<UIScoreLine>, LineCount> linesPool;
  Jorvane::Ref<Jorvane::Button> leftArrowBtn;
  Jorvane::Ref<Jorvane::Button> rightArrowBtn;

  void OnNextPage() { TurnPage(+1); }
  void OnPreviousPage() { TurnPage(-1); }

 protected:
  void OnCreate() override;
  void OnBeforeShow() override;

  // Runs whenever the sheet expands or collapses.
  virtual void ShowScoreAnalysis(bool open);
  virtual void UpdateTitle();

  // Takes the score from the game, and turns to its last round.
  void OpenLastRound();
  void UpdateTable();
  // The same, but the points and the totals pop in.
  void UpdateTableWithAnimations();
  void StopAnimations();

 private:
  void TurnPage(int step);
  void UpdateBtns();
  int RoundCount() const;
  std::string CellText(Line line, int team, int roundIndex) const;

  int currentScore = 0;  // The index of the round shown.
  std::vector<TeamScoreData> score;
};

}  // namespace Spades
