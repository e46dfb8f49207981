#pragma once

#include <functional>
#include <string>

#include "core/settings/ab_address.h"
#include "game/rules/card.h"
#include "game/table/cards/card_animation.h"
#include "game/table/hand/drag_and_drop.h"
#include "platform/engine/color.h"
#include "platform/engine/tween.h"

namespace Jorvane {
class Button;
class Image;
class ImageAB;
class Outline;
}  // namespace Jorvane

namespace Spades {

// A card that a seat is dealt, holds and plays. Every move goes to its ghost, an unseen object with
// the same coordinates as the card. In the human's hand it rests on its ghost, stands above it
// while it may be played, and higher still while it is selected.
class UICardButton : public Jorvane::Component, public IDropableItem {
 public:
  using Action = std::function<void()>;

  static constexpr float kPlayableRise = 20;
  static constexpr float kSelectedRise = 30;

  Jorvane::Ref<Jorvane::LayoutRect> ghost;
  // Optional: glows behind the card while it may be played, and marks its gap while it is dragged.
  Jorvane::Ref<FollowTarget> highlight;
  Jorvane::Ref<Jorvane::SceneObject> hintMark;  // Optional: shown with the hint's outline.
  float fanAngle = 0;                           // How far it leans out of a computer player's pile.
  Card card;
  bool doubleTap = false;
  bool isSelected = false;
  bool interactable = false;

  // The picture.

  void SetCardBackround(const Jorvane::ABAddress& address) { cardBackgroundAddress = address; }
  void ShowCard(Suits suit, Faces face);
  void FaceDown();
  void Clear();
  // Turns the card over, unless that side is up already or on its way.
  void FlipCard(bool up);
  void ColorCard(Jorvane::Color color);
  // The hint's outline.
  void Highlight(bool highlight);

  // Moves.

  void SetSpeed(CardAnimation cardAnimation);
  // In world coordinates. A place's own scale is the size of the cards that lie there.
  void SetGhost(Jorvane::Vec2 position, float angle, float size = 1);
  void SetGhost(const Jorvane::LayoutRect& place);
  void SetGhostInPile(const Jorvane::LayoutRect& pile);
  void SetGhostTransformtoself();
  // These two jump.
  void SetTransformOfGhost();
  void PlaceAt(const Jorvane::LayoutRect& place);
  void SetPositions();
  // Shows the card, and ends whatever move it was making.
  void MoveTowards(Action callback = {});
  // The same, and hides the card after `callback`.
  void MoveCardTowardsCenterOfTable(const Action& callback);
  void RefreshInteractablePosition();
  bool IsAnimating() const;

  // The player's finger (ui_card_button_input.cpp).

  void SetOnClickCallBack(std::function<void(Card)> callback, bool doubleTap);
  void SetDoubleTap(bool on) { doubleTap = on; }
  void SetInteractable(bool interact);
  void SetDraggable(bool interact);
  void CardClicked();
  void ShowCardSelected();
  void DeselectCard();
  // Plays the card if it is selected.
  void PlayCard();
  void OnBeginDrag();
  void OnEndDrag();
  void OnDropSucceed() override;
  void OnDropFailed() override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSide(bool up);
  void StopFlip();
  void SlideTo(Jorvane::Vec2 localPosition);
  void ShowAvailability();
  bool IsBeingDragged() const;
  void Choose();

  Jorvane::Ref<DragAndDrop> dragAndDropFunctionality;  // Optional.
  Jorvane::Ref<Jorvane::LayoutRect> contents;
  Jorvane::Ref<Jorvane::Image> cardImage;
  Jorvane::Ref<Jorvane::ImageAB> cardImageAB;
  Jorvane::Ref<Jorvane::Outline> outline;  // Optional.
  Jorvane::Ref<Jorvane::Button> button;    // Optional.
  Jorvane::ABAddress cardBackgroundAddress;
  std::function<void(Card)> callback;

  // At rest, playable and selected, in the parent's coordinates.
  Jorvane::Vec2 originalPos;
  Jorvane::Vec2 availablePos;
  Jorvane::Vec2 clickedPos;

  float animationDuration = 0.2f;
  float rotateDuration = 0.2f;
  float flipDuration = 0.2f;  // Of each half.

  bool faceUp_ = false;
};

}  // namespace Spades
