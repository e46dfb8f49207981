/*
 * Announces the breaking of spades with a picture while the game's time stands still.
 * CheckForBreakCard queues the announcement; ShowBreak and HideBreakOfSpades then follow each
 * other through the completion of their fades until the queue is empty.
 */
#include "game/table/break_card_illustration.h"

#include "game/rules/rules.h"
#include "game/table/ui_manager.h"
#include "platform/engine/game_time.h"
#include "platform/widgets/widget_tweens.h"

namespace Spades {

using namespace Jorvane;

void UIBreakCardIllustration::CheckForBreakCard(Card playedCard) {
  CreateAnimationsList(playedCard);
  if (!breakAnimationsWaitList.empty()) ShowBreak();
}

void UIBreakCardIllustration::CreateAnimationsList(Card playedCard) {
  // The flag lets one announcement through; later spades find it set until Reset reads the rules
  // again.
  if (spadesBroken || !playedCard.IsSpade()) return;
  spadesBroken = true;
  breakAnimationsWaitList.push_back(BreakAnimations::Spades);
}

void UIBreakCardIllustration::Reset() {
  spadesBroken = Rules::brokenSpades;
}

void UIBreakCardIllustration::SetTimeScaleToNormal() {
  Time::SetScale(1);
}

void UIBreakCardIllustration::ShowBreak() {
  // Also the end of the chain: after the last fade the queue is empty and time runs again.
  if (breakAnimationsWaitList.empty()) return SetTimeScaleToNormal();
  Time::SetScale(0);
  breakAnimationsWaitList.pop_front();

  breakSpades->blocksHits = true;
  // At time scale 0 a scaled tween would never finish, so both fades run unscaled.
  tween::Fade(*breakSpades, 1, UIManager::animations.breakAnimationDuration)
      .Unscaled()
      .OnComplete(*this, [this] { HideBreakOfSpades(); });
  onShown.Raise();
}

void UIBreakCardIllustration::HideBreakOfSpades() {
  breakSpades->blocksHits = false;
  tween::Fade(*breakSpades, 0, UIManager::animations.breakAnimationDuration)
      .Delayed(UIManager::animations.breakAnimationDelay)
      .Unscaled()
      .OnComplete(*this, [this] { ShowBreak(); });
}

}  // namespace Spades
