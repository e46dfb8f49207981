/*
 * Fades a bid bubble in, and shrinks it away towards another place. Showing and hiding each cancel
 * the running tweens first, so either can interrupt the other.
 */
#include "game/table/bidding/bidding_label.h"

#include "content/localization/localized_text.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/widget_tweens.h"

namespace Spades {

using namespace Jorvane;

void UIBiddingLabel::ShowLabel(const std::string& bid) {
  StopMoving();
  // HideLabel leaves the contents moved away and scaled to 0, so both are restored here.
  contents->SetLocalPosition({}).SetScale(1);
  Object().SetActive(true);
  bidText->Set("GM_Gameplay_Label_PlayerBid", {bid});
  fadeGroup->SetAlpha(0);
  tween::Fade(*fadeGroup, 1, UIManager::animations.bidTagFade);
}

void UIBiddingLabel::HideLabel() {
  const float duration = UIManager::animations.bidTagFade;
  StopMoving();
  tween::Fade(*fadeGroup, 0, duration);
  tween::Scale(*contents, 0, duration);
  tween::MoveWorld(*contents, fadeOutTowardsTransform->WorldPosition(), duration);
}

void UIBiddingLabel::StopMoving() {
  tween::CancelAll(fadeGroup->Object());
  tween::CancelAll(contents->Object());
}

}  // namespace Spades
