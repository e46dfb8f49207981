// What taps and drags do to a card of the human's hand.

#include <utility>

#include "content/audio/sound_effects.h"
#include "game/flow/game.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/selectable.h"
#include "platform/widgets/widget_tweens.h"

namespace Spades {

using namespace Jorvane;

// The card must have a button.
void UICardButton::SetOnClickCallBack(std::function<void(Card)> callback, bool doubleTap) {
  this->callback = std::move(callback);
  this->doubleTap = doubleTap;
  button->onClick.Subscribe(*this, &UICardButton::CardClicked);
}

void UICardButton::SetInteractable(bool interact) {
  interactable = interact;
  if (button) button->SetInteractable(interact);
  ShowAvailability();
}

void UICardButton::SetDraggable(bool interact) {
  if (dragAndDropFunctionality) dragAndDropFunctionality->SetEnabled(interact);
  ShowAvailability();
}

// On the human's turn, which is when cards can be dragged, those that may be played glow and the
// others are in shade.
void UICardButton::ShowAvailability() {
  constexpr Color kShade = Color::Hex(0xBCC3C6);
  constexpr float kDuration = 0.2f;
  const bool humansTurn = dragAndDropFunctionality && dragAndDropFunctionality->IsEnabled();

  const Color tint = humansTurn && !interactable ? kShade : kWhite;
  // An earlier tint is stopped before the colours are compared; left running, it could carry the
  // picture on to its old goal when the colour already matches the new one.
  tween::CancelAll(cardImage->Object());
  if (cardImage->GetColor() != tint) tween::Tint(*cardImage, tint, kDuration);

  if (!highlight) return;
  auto& glow = highlight->Object().Require<FadeGroup>();
  tween::CancelAll(glow.Object());
  if (interactable) {
    tween::Fade(glow, 1, kDuration);
  } else {
    glow.SetAlpha(0);
  }
}

// Without doubleTap, a tap chooses the card at once. With it, the first tap selects and raises the
// card, a second puts it back, and PlayCard does the choosing.
void UICardButton::CardClicked() {
  if (!doubleTap) {
    DeselectCard();
    Choose();
  } else if (isSelected) {
    DeselectCard();
  } else {
    Game::Manager->uiManager->SelectCard(*this);
    isSelected = true;
    SetDraggable(true);
    ShowCardSelected();
  }
}

void UICardButton::ShowCardSelected() {
  SlideTo(clickedPos);
}

void UICardButton::DeselectCard() {
  // Clearing the flag first lets RefreshInteractablePosition pick the playable or resting place; a
  // card that was not selected is not moved.
  if (std::exchange(isSelected, false)) RefreshInteractablePosition();
}

// The selection is cleared and the card put back at rest before Choose, so the callback finds it
// in that state.
void UICardButton::PlayCard() {
  if (!std::exchange(isSelected, false)) return;
  SetDraggable(false);
  Rect().SetLocalPosition(originalPos);
  Choose();
}

void UICardButton::Choose() {
  if (callback) callback(card);
}

bool UICardButton::IsBeingDragged() const {
  return dragAndDropFunctionality && dragAndDropFunctionality->IsDragging();
}

void UICardButton::OnBeginDrag() {
  // Turns off the following, not the glow itself, which stays behind in the gap.
  if (highlight) highlight->SetEnabled(false);
  Game::Manager->uiManager->DeselectCard();
}

void UICardButton::OnEndDrag() {
  if (highlight) highlight->SetEnabled(true);
}

void UICardButton::OnDropSucceed() {
  // A card that may not be played can still be dragged onto the play area; it then slides back as
  // after a failed drop. A playable one stays where it was let go, and the callback is told.
  if (!interactable) {
    PlaySound(SoundEffect::Refused);
    return OnDropFailed();
  }
  isSelected = false;
  Choose();
}

void UICardButton::OnDropFailed() {
  isSelected = false;
  RefreshInteractablePosition();
}

}  // namespace Spades
