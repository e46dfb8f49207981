// A card object's picture and its moves.

#include "game/table/cards/ui_card_button.h"

#include <utility>

#include "content/audio/sound_effects.h"
#include "content/bundles/image_ab.h"
#include "game/table/cards/card_picture.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/selectable.h"

namespace Spades {

using namespace Jorvane;

void UICardButton::OnCreate() {
  contents = Object().Find("Contents")->Rect();
  cardImageAB = Object().Find("Contents/Image")->Require<ImageAB>();
  cardImage = cardImageAB->imgReference();
  button = Object().Get<Button>();
  outline = Object().GetInChildren<Outline>();
  dragAndDropFunctionality = Object().GetInChildren<DragAndDrop>();

  if (outline) StyleAsHint(*outline);
  // Both setters end in ShowAvailability, which uses cardImage, so the lookups above have to come
  // first.
  SetDraggable(false);
  SetInteractable(false);
  Object().SetActive(false);
}

void UICardButton::OnEnable() {
  // The highlight is an object of its own, so it is shown and hidden along with the card here and
  // in OnDisable.
  if (highlight) highlight->Object().SetActive(true);
  if (!dragAndDropFunctionality) return;
  dragAndDropFunctionality->RegisterCallbackOnBeginDrag(*this, [this] { OnBeginDrag(); });
  dragAndDropFunctionality->RegisterCallbackOnEndDrag(*this, [this] { OnEndDrag(); });
}

void UICardButton::OnDisable() {
  if (highlight) highlight->Object().SetActive(false);
  if (!dragAndDropFunctionality) return;
  dragAndDropFunctionality->UnregisterCallbackOnBeginDrag(*this);
  dragAndDropFunctionality->UnregisterCallbackOnEndDrag(*this);
}

// The card is stored first because ShowSide picks the picture from it, and the flip is stopped
// because its halfway step would later put its own side over this one.
void UICardButton::ShowCard(Suits suit, Faces face) {
  card = {face, suit};
  StopFlip();
  ShowSide(faceUp_ = true);
}

void UICardButton::FaceDown() {
  StopFlip();
  ShowSide(faceUp_ = false);
}

void UICardButton::Clear() {
  cardImage->SetSprite(nullptr);
}

void UICardButton::FlipCard(bool up) {
  // The wanted side is recorded before it is seen. From face down, FlipCard(true) gets false back
  // and goes on; a second FlipCard(true) during the turn gets true back and returns.
  if (std::exchange(faceUp_, up) == up) return;
  tween::CancelAll(contents->Object());
  // The picture changes at 90 degrees, when the card is edge-on, and then the contents turn back
  // to 0. With a flipDuration of 0.2 the whole turn takes 0.4. The second half reads flipDuration
  // afresh, so SetSpeed during the first half affects it.
  tween::Flip(*contents, 90, flipDuration).OnComplete(*this, [this, up] {
    ShowSide(up);
    if (up) PlaySound(SoundEffect::CardFlip, 0.5f);
    tween::Flip(*contents, 0, flipDuration);
  });
}

void UICardButton::ShowSide(bool up) {
  cardImageAB->Set(up ? FaceAddress(card) : cardBackgroundAddress);
}

void UICardButton::StopFlip() {
  tween::CancelAll(contents->Object());
  contents->SetFlip(0);
}

void UICardButton::ColorCard(Color color) {
  cardImage->SetColor(color);
}

void UICardButton::Highlight(bool highlight) {
  if (outline) outline->SetEnabled(highlight);
  if (hintMark) hintMark->SetActive(highlight);
}

// Starts from the ordinary timings, so a case sets just what differs: RearrangeHand and Undo keep
// the ordinary flip. Moves already under way keep the duration they were started with.
void UICardButton::SetSpeed(CardAnimation cardAnimation) {
  const AnimationsSpeedValues& timings = UIManager::animations;
  animationDuration = timings.moveCardDuration;
  flipDuration = timings.flipDuration;
  switch (cardAnimation) {
    case CardAnimation::Default:
      break;
    case CardAnimation::DealCards:
      animationDuration = timings.dealCardsAnimation_MoveCardDuration;
      flipDuration = timings.dealCardsAnimation_FlipDuration;
      break;
    case CardAnimation::ReshuffleCards:
      animationDuration = timings.reshuffleCardsAnimation_MoveCardDuration;
      flipDuration = timings.reshuffleCardsAnimation_FlipDuration;
      break;
    case CardAnimation::RearrangeHand:
      animationDuration = timings.rearrangeHand_MoveCardDuration;
      break;
    case CardAnimation::Undo:
      animationDuration = timings.undoAnimation_MoveCardDuration;
      break;
  }
  rotateDuration = animationDuration;
}

void UICardButton::SetGhost(Vec2 position, float angle, float size) {
  ghost->SetWorldPosition(position).SetWorldRotation(angle).SetScale(size);
}

// Takes the x scale for both axes, so it expects a place that is scaled evenly.
void UICardButton::SetGhost(const LayoutRect& place) {
  SetGhost(place.WorldPosition(), place.WorldRotation(), place.Scale().x);
}

// The cards of a fan turn about their bottom edge.
void UICardButton::SetGhostInPile(const LayoutRect& pile) {
  const Vec2 toCentre{0, kCardSize.y / 2};
  // The turn is about the point half a card below the centre. At a fanAngle of 0 this gives {0,
  // 0}, the pile's own position; at 180 it would give {0, -kCardSize.y}, a whole card lower.
  const Vec2 centre = Affine::Of(-toCentre, fanAngle, {1, 1})(toCentre);
  SetGhost(pile.ToWorld(centre), pile.WorldRotation() + fanAngle, pile.Scale().x);
}

void UICardButton::SetGhostTransformtoself() {
  ghost->SetLocalPosition(Rect().LocalPosition()).SetRotation(Rect().Rotation());
}

void UICardButton::SetTransformOfGhost() {
  tween::CancelAll(Object());
  Rect()
      .SetLocalPosition(ghost->LocalPosition())
      .SetRotation(ghost->Rotation())
      .SetScale(ghost->Scale());
  SetPositions();
}

// Moves the card but not its ghost, so the next MoveTowards still goes where the ghost lies.
void UICardButton::PlaceAt(const LayoutRect& place) {
  tween::CancelAll(Object());
  Rect()
      .SetWorldPosition(place.WorldPosition())
      .SetWorldRotation(place.WorldRotation())
      .SetScale(place.Scale());
}

void UICardButton::SetPositions() {
  // Taken from the ghost's rotation, so a tilted card rises along its own length. With an upright
  // ghost at y 100, the card is playable at 120 and selected at 130.
  const Vec2 up = Affine::Of({}, ghost->Rotation(), {1, 1}).yAxis;
  originalPos = ghost->LocalPosition();
  availablePos = originalPos + up * kPlayableRise;
  clickedPos = originalPos + up * kSelectedRise;
}

void UICardButton::MoveTowards(Action callback) {
  tween::CancelAll(Object());
  Object().SetActive(true);
  // Renewed even for a card that is being dragged: if its drop fails, RefreshInteractablePosition
  // slides it to the new place.
  SetPositions();
  // A quick player can pick a card up before the hand has finished spreading.
  if (IsBeingDragged() && !callback) return;

  tween::Scale(Rect(), ghost->Scale().x, animationDuration).Eased(Ease::OutCubic);
  tween::Rotate(Rect(), ghost->Rotation(), rotateDuration).Eased(Ease::OutCubic);
  tween::MoveLocal(Rect(), originalPos, animationDuration)
      .Eased(Ease::OutCubic)
      .OnComplete(std::move(callback));
}

// The wrapped callback is not empty, so the move runs even while the card is dragged, and the card
// is hidden at the end whether or not `callback` is set.
void UICardButton::MoveCardTowardsCenterOfTable(const Action& callback) {
  MoveTowards([this, callback] {
    if (callback) callback();
    Object().SetActive(false);
  });
}

void UICardButton::RefreshInteractablePosition() {
  if (IsBeingDragged()) return;
  SlideTo(isSelected ? clickedPos : interactable ? availablePos : originalPos);
}

void UICardButton::SlideTo(Vec2 localPosition) {
  const float duration = UIManager::animations.gameplay_MoveToAvailablePositionDuration;
  // A longer move that is still under way would have the last word.
  tween::CancelAll(Object());
  tween::MoveLocal(Rect(), localPosition, duration);
  // The cancel stops a turn as well, and DragAndDrop straightens a lifted card, so the angle is
  // brought back to the ghost's if it differs.
  if (Rect().Rotation() != ghost->Rotation()) {
    tween::Rotate(Rect(), ghost->Rotation(), rotateDuration).Eased(Ease::OutCubic);
  }
}

bool UICardButton::IsAnimating() const {
  return tween::IsTweening(Object());
}

}  // namespace Spades
