/*
 * Runs the dialog in which a number is picked, hinted at or given up for a redeal. Initialize
 * wires the outside buttons once, while each Show resets keys, strip, hint and choice through
 * Prepare. Keys and strip report to BidChoosen, which only marks the number; the Bid button passes
 * it on to the bid manager. Hide and a redeal both leave through Close.
 */
#include "game/table/bidding/choose_bid_popup.h"

#include <utility>

#include "content/localization/localized_text.h"
#include "game/flow/cheat_manager.h"
#include "game/flow/game.h"
#include "game/table/bidding/bid_manager.h"
#include "game/table/bidding/bid_number_selectable.h"
#include "game/table/bidding/bid_strip.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/widget_tweens.h"
#include "ui/kit/style.h"

namespace Spades {

using namespace Jorvane;

void ChooseBidPopUp::Initialize(FadeGroup& bidPopUpExtraButtons, Button& hintBtn,
                                Button& redistribute) {
  this->bidPopUpExtraButtons = bidPopUpExtraButtons;
  hintBtn.onClick.Subscribe(*this, &ChooseBidPopUp::BiddingHint);
  redistribute.onClick.Subscribe(*this, &ChooseBidPopUp::OnClickReshuffle);
}

void ChooseBidPopUp::Show() {
  Object().SetActive(true);
  Prepare();
  // Cancels a closing fade that is still running, whose completion would switch the object off
  // again. It must come before the new fade, which it would cancel too.
  SetActiveState(true);
  // Hide shrinks the panel to 0.2.
  panel->SetScale(1);
  fadeGroup->SetAlpha(0);
  tween::Fade(*fadeGroup, 1, fadeInDuration);
}

void ChooseBidPopUp::Prepare() {
  const Color selected = kit::Paint(JV_Color::primary, JV_ColorVariant::variant_80).Resolve();
  const auto choose = [this](int bid) { BidChoosen(bid); };
  for (int bid = 0; bid < std::ssize(bidBtns); ++bid) {
    bidBtns[bid]->Initialize(selected, Color::Hex(0xFBFBF8), bid, choose);
  }
  // The strip reports its page at its next update, so there the Bid button comes on without a tap.
  if (biddingSlider) biddingSlider->Initialize(choose);
  AIHintBid = Seat::kNoBid;
  // Called directly, since BidChoosen would skip the refresh when no number was chosen before
  // either.
  ShowChoice(Seat::kNoBid);
}

void ChooseBidPopUp::BidChoosen(int bid) {
  // The strip says its number in every frame.
  if (bid != chosenBid) ShowChoice(bid);
}

void ChooseBidPopUp::ShowChoice(int bid) {
  chosenBid = bid;
  const int partnersBid = Game::Manager->players[PartnerOf(kHumanSeat)].bid;
  // Negative bids count as 0: 3 picked here and a partner's 4 give 7, and a negative partner's bid
  // leaves 3.
  teamBid->Set("GM_Gameplay_BidPopup_Label_Team",
               {std::to_string(std::max(bid, 0) + std::max(partnersBid, 0))});
  bidEnabledBtn->Object().SetActive(bid != Seat::kNoBid);
  bidDisabledBtn->Object().SetActive(bid == Seat::kNoBid);
  for (int i = 0; i < std::ssize(bidBtns); ++i) bidBtns[i]->Selected(i == bid);
}

void ChooseBidPopUp::OnClickBidButton() {
  // Closing leaves chosenBid untouched, so it can still be passed on afterwards.
  Hide();
  Game::Manager->uiManager->bidPopUp->BidChoosen(chosenBid);
}

void ChooseBidPopUp::BiddingHint() {
  // A hint already bought in this showing is shown again without a new payment.
  if (AIHintBid != Seat::kNoBid) return ShowHint();
  Game::Manager->cheatManager->BiddingHint([this](bool paid) {
    Game::Manager->cheatManager->StartAction();
    if (!paid) return;
    AIHintBid = Game::Manager->players[kHumanSeat].AI.GuessBids();
    ShowHint();
  });
}

void ChooseBidPopUp::ShowHint() {
  // A dialog with a strip has no keys, so this marks nothing there and the strip glides to the
  // number instead.
  if (AIHintBid < std::ssize(bidBtns)) bidBtns[AIHintBid]->Highlight(true);
  if (biddingSlider) biddingSlider->LerpToPage(AIHintBid);
}

void ChooseBidPopUp::OnClickReshuffle() {
  Game::Manager->cheatManager->Reshuffle([this](bool paid) {
    Game::Manager->cheatManager->StartAction();
    if (!paid) return;
    // Must be set before Close, which reads it to start the redeal.
    reshuffleClicked = true;
    Close(fadeOutDurationForReshuffle);
  });
}

void ChooseBidPopUp::Hide() {
  // Has to precede the scaling, because Close cancels the tweens of the panel.
  Close(fadeOutDuration);
  tween::Scale(*panel, 0.2f, fadeOutDuration).Eased(Ease::InQuad);
}

void ChooseBidPopUp::Close(float duration) {
  SetActiveState(false);
  Game::Manager->uiManager->ChangePlayerHandParent(/*normal=*/true);
  // Clears the flag as it is read, so that the next closing does not deal again.
  if (std::exchange(reshuffleClicked, false)) Game::Manager->Reshuffle();
  tween::Fade(*fadeGroup, 0, duration).OnComplete(*this, [this] { Object().SetActive(false); });
}

// A dialog that is fading out takes no taps: a second one on Bid would bid twice.
void ChooseBidPopUp::SetActiveState(bool showing) {
  active = showing;
  tween::CancelAll(panel->Object());
  for (const Ref<FadeGroup>& group : {fadeGroup, bidPopUpExtraButtons}) {
    tween::CancelAll(group->Object());
    group->SetInteractable(showing);
    group->blocksHits = showing;
  }
  tween::Fade(*bidPopUpExtraButtons, showing ? 1 : 0, 0.3f);
}

}  // namespace Spades
