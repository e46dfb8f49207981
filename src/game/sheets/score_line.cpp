/*
 * Writes one line's two values, either at once or as a timed reveal. The reveal is a coroutine
 * that pops the human's value, then the opponents', and then reports through updateNavbarScore.
 * StopAnimations cuts it short and sends the same report.
 */
#include "game/sheets/score_line.h"

#include "platform/engine/tween.h"
#include "platform/engine/waits.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"

namespace Spades {

using namespace Jorvane;

void UIScoreLine::InitializeScore(const std::string& player, const std::string& bot) {
  botScore->SetText(bot);
  playerScore->SetText(player);
}

void UIScoreLine::InitializeScore(const std::string& player, const std::string& bot,
                                  const std::string& /*previousPlayer*/,
                                  const std::string& previousBot, float delay) {
  InitializeScore("", previousBot);
  Reveal(player, bot, delay);
}

// The strings are taken by value because the coroutine reads them after its caller has returned.
Task<> UIScoreLine::Reveal(std::string playerScoreValue, std::string botScoreValue, float delay) {
  co_await Delay(delay);
  Pop(*playerScore, playerScoreValue);
  // Waits out both legs of the first pop and the pause: 2 * 0.1 + 0.3 = 0.5 seconds by default.
  co_await Delay(2 * animationDuration + animationDelay);
  Pop(*botScore, botScoreValue);
  if (updateNavbarScore) updateNavbarScore();
}

void UIScoreLine::Pop(Label& cell, const std::string& value) const {
  cell.SetText(value);
  tween::Scale(cell.Rect(), maxSize, animationDuration).PingPong(1);
}

void UIScoreLine::SetPenalty(const std::string& player, const std::string& bot) {
  penaltyBot->SetText(bot);
  penaltyPlayer->SetText(player);
  // Measured after the new text is set, since the spacer must match the note as it now stands.
  emptySpacePlayer->SetWidth({.preferred = penaltyPlayer->Measure(Axis::Horizontal).preferred});
  emptySpaceBot->SetWidth({.preferred = penaltyBot->Measure(Axis::Horizontal).preferred});
}

void UIScoreLine::StopAnimations() {
  if (updateNavbarScore) updateNavbarScore();
  StopAllRoutines();
  for (const Ref<Label>& cell : {playerScore, botScore}) {
    tween::CancelAll(cell->Object());
    // A pop cancelled halfway would leave the cell enlarged.
    cell->Rect().SetScale(1);
  }
}

}  // namespace Spades
