/*
 * Shows, hides and flies the card of one slot. Tweens act on the contents while the slot itself
 * stays put, and a completed flight leaves the contents at the slot's own position, rotation and
 * scale. A flight to the centre does not switch the picture on, so ShowCard is needed for it to be
 * seen.
 */
#include "game/table/cards/ui_card.h"

#include "content/bundles/image_ab.h"
#include "game/table/cards/card_picture.h"
#include "game/table/ui_manager.h"
#include "platform/engine/tween.h"

namespace Spades {

using namespace Jorvane;

void UICard::OnCreate() {
  // The children are looked up by name, so they must exist before this runs.
  contents = Object().Find("Contents")->Rect();
  cardImageAB = Object().Find("Contents/Image")->Require<ImageAB>();
  cardImage = cardImageAB->imgReference();
  Clear();
}

void UICard::ShowCard(Suits suit, Faces face) {
  cardImageAB->Set(FaceAddress({face, suit}));
  SetShown(true);
}

void UICard::Clear() {
  cardShowing.reset();
  SetShown(false);
}

void UICard::SetShown(bool shown) {
  cardImage->SetEnabled(shown);
  if (shadow) shadow->SetEnabled(shown);
}

bool UICard::IsCardShowing() const {
  // Asks the picture, not cardShowing, which ShowCard leaves unset.
  return cardImage->IsEnabled();
}

bool UICard::IsAnimating() const {
  return tween::IsTweening(contents->Object());
}

void UICard::MoveCardTowardsPlayer(const LayoutRect& targetPosition) {
  const float duration = UIManager::animations.wonTrick_MoveCardTowarsPlayerDuration;
  tween::CancelAll(contents->Object());
  // Only x is read, so the target is taken to be scaled evenly.
  tween::Scale(*contents, targetPosition.Scale().x, duration).Eased(Ease::OutQuad);
  tween::MoveWorld(*contents, targetPosition.WorldPosition(), duration)
      .Eased(Ease::OutCubic)
      .OnComplete(*this, [this] {
        Clear();
        // Brings the hidden contents home, so that the next card appears in the slot at full size.
        contents->SetLocalPosition({}).SetRotation(0).SetScale(1);
      });
}

void UICard::MoveCardTowardsCenterOfTable(const LayoutRect& startPosition, float startRotation,
                                          std::function<void()> callback, float moveDuration) {
  tween::CancelAll(contents->Object());
  // Puts the contents at the start of the flight first; the tweens below then lead back to the
  // slot's own place.
  contents->SetWorldPosition(startPosition.WorldPosition())
      .SetRotation(startRotation)
      .SetScale(startPosition.Scale());
  tween::Scale(*contents, 1, moveDuration).Eased(Ease::OutCubic);
  tween::Rotate(*contents, 0, moveDuration).Eased(Ease::OutCubic);
  // All three tweens last equally long, and this one alone reports the landing.
  tween::MoveLocal(*contents, {}, moveDuration)
      .Eased(Ease::OutCubic)
      .OnComplete(std::move(callback));
}

void UITableCard::ShowCard(Suits suit, Faces face) {
  UICard::ShowCard(suit, face);
  Object().BringToFront();
}

SceneObject& TableCardTemplate(SceneObject& parent, std::string name) {
  SceneObject& slot = parent.AddChild(std::move(name));
  // The picture has to be added before the component, which looks for it when it is created.
  SceneObject& contents = AddCardPicture(slot, /*withShadow=*/true);
  slot.Add<UITableCard>().shadow = contents.Require<CardShadow>();
  return slot;
}

}  // namespace Spades
