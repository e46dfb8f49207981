// A seat's bid, its count of tricks and its turn highlight.

#include <utility>

#include "content/audio/sound_effects.h"
#include "game/table/bidding/bidding_label.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget_tweens.h"

namespace Spades {

using namespace Jorvane;

namespace {

// In place of any fade that is under way.
void FadeTo(FadeGroup& group, float alpha, float duration, float delay = 0) {
  tween::CancelAll(group.Object());
  tween::Fade(group, alpha, duration).Delayed(delay);
}

void ShowAtOnce(FadeGroup& group) {
  tween::CancelAll(group.Object());
  group.SetAlpha(1);
}

void Bounce(LayoutRect& rect) {
  tween::CancelAll(rect.Object());
  tween::Scale(rect.SetScale(1), 1.3f, 0.15f).Eased(Ease::OutQuad).PingPong(1);
}

}  // namespace

void UIPlayer::ClearBids() {
  bidWonNum = "0";
  WithdrawTag(0.1f);
}

void UIPlayer::ResetBidGoal() {
  WithdrawTag(0.3f);
}

void UIPlayer::WithdrawTag(float duration) {
  scoreDrop_.Cancel();
  bidGoalNum = "0";
  bidWon->SetText("0/0");
  FadeTo(*bidFadeGroup, 0, duration);
}

void UIPlayer::SetBidGoal(const std::string& bidgoal, bool animated) {
  bidGoalNum = bidgoal;
  bidWon->SetText(bidWonNum + "/" + bidGoalNum);
  if (!animated) return ShowAtOnce(*bidFadeGroup);

  PlaySound(SoundEffect::Bid);
  bidLabel->ShowLabel(bidgoal);
  scoreDrop_ = CallAfter(*this, UIManager::animations.bidTagShowDelay, [this] { ShowScoreDrop(); });
}

void UIPlayer::ShowScoreDrop() {
  HideBidLabel(/*showBidGoals=*/true);
}

void UIPlayer::HideBidLabel(bool showBidGoals) {
  bidLabel->HideLabel();
  if (!showBidGoals) return;
  // The bubble flies into the tag's place as it shrinks; the tag fades in once it has landed, so
  // that the two never show over each other.
  const auto& timings = UIManager::animations;
  FadeTo(*bidFadeGroup, 1, timings.scoreDropFade, timings.bidTagFade);
}

void UIPlayer::SetBidWon(const std::string& bidwon) {
  ShowAtOnce(*bidFadeGroup);
  if (std::exchange(bidWonNum, bidwon) != bidwon) Bounce(bidWon->Object().Parent()->Rect());
  bidWon->SetText(bidWonNum + "/" + bidGoalNum);
}

void UIPlayer::ShowMyTurnUIFeedback(bool myTurn) {
  FadeTo(*highlightForMyTurn, myTurn ? 1 : 0, myTurn ? 0.2f : 0.1f);
}

void UIPlayer::Blink() {
  if (HasRaisedCard()) return;
  ShowAtOnce(*highlightForMyTurn);
  tween::Fade(*highlightForMyTurn, 0.5f, 0.2f).PingPong(1);
}

}  // namespace Spades
