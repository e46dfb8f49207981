#pragma once

#include <vector>

#include "game/rules/seat.h"
#include "platform/engine/layout_rect.h"

namespace Jorvane {
class Button;
class FadeGroup;
class LocalizedText;
}  // namespace Jorvane

namespace Spades {

class BidNumberSelectable;
class UIBiddingPopUpScrollSnap;

// The dialog in which the human picks a number, from a keyboard or from a strip. It also sells the
// bid hint and the redeal.
class ChooseBidPopUp : public Jorvane::Component {
 public:
  // The Bid button, and what stands in for it until a number is chosen.
  Jorvane::Ref<Jorvane::Button> bidEnabledBtn;
  Jorvane::Ref<Jorvane::Button> bidDisabledBtn;
  // A dialog has either the keys, from 0 up, or the strip.
  std::vector<Jorvane::Ref<BidNumberSelectable>> bidBtns;
  Jorvane::Ref<UIBiddingPopUpScrollSnap> biddingSlider;
  Jorvane::Ref<Jorvane::LocalizedText> teamBid;
  Jorvane::Ref<Jorvane::FadeGroup> fadeGroup;
  Jorvane::Ref<Jorvane::LayoutRect> panel;
  float fadeInDuration = 0.3f;
  float fadeOutDuration = 0.3f;
  float fadeOutDurationForReshuffle = 0.1f;
  bool active = false;

  void Initialize(Jorvane::FadeGroup& bidPopUpExtraButtons, Jorvane::Button& hintBtn,
                  Jorvane::Button& redistribute);
  void Show();
  void Hide();

  // Picks a number; nothing is bid yet.
  void BidChoosen(int bid);
  void OnClickBidButton();
  // Paid for once in a showing.
  void BiddingHint();
  void OnClickReshuffle();

 private:
  void Prepare();
  void ShowChoice(int bid);
  void ShowHint();
  void SetActiveState(bool showing);
  void Close(float duration);

  Jorvane::Ref<Jorvane::FadeGroup> bidPopUpExtraButtons;
  int chosenBid = Seat::kNoBid;
  int AIHintBid = Seat::kNoBid;
  bool reshuffleClicked = false;
};

}  // namespace Spades
