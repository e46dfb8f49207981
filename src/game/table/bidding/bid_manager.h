#pragma once

#include "platform/engine/scene_object.h"
#include "platform/formats/enum.h"

namespace Jorvane {
class Button;
class FadeGroup;
}  // namespace Jorvane

namespace Spades {

class ChooseBidPopUp;

// The values of the remote-config key "RCG_BidModalStyle".
JV_ENUM(RCBidModalStyle, (Keyboard), (Slider));

// Asks the human for a bid: first, if it is on offer, whether to go Blind Nil; then for a number.
class BidManager : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::SceneObject> nilOrNotPopup;
  Jorvane::Template chooseBidPopUpTemplateKeyboard;
  Jorvane::Template chooseBidPopUpTemplateSlider;
  Jorvane::Ref<Jorvane::SceneObject> chooseBidPopUpParent;
  // The hint and the redeal, which are shown with the dialog.
  Jorvane::Ref<Jorvane::FadeGroup> bidPopUpExtraButtons;
  Jorvane::Ref<Jorvane::Button> hintBtn;
  Jorvane::Ref<Jorvane::Button> redistribute;

  void Show();
  // The two answers to the question.
  void SeeCards();
  void BlindNil();
  // Stores the human's bid, and hands the turn back to the game.
  void BidChoosen(int bid);

 protected:
  void OnStart() override;

 private:
  Jorvane::Ref<ChooseBidPopUp> chooseBidPopUp;
};

}  // namespace Spades
