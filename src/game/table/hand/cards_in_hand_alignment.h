#pragma once

#include <span>
#include <vector>

#include "platform/engine/curve.h"
#include "platform/engine/layout_rect.h"

namespace Spades {

class UICardButton;

// Says where each card of the human's hand lies. The row runs from `startPosition` to the right
// edge of `playerHandArea`, and rises and falls with a curve. A card that may not be played keeps
// just its index in view; those that may share the rest of the room.
class CardsInHandAlignment : public Jorvane::Component {
 public:
  static constexpr float minXStep = 20;
  static constexpr float maxXStep = 71;

  // Centred on this object, and carries a `SetPlayerHandAreaSize`.
  Jorvane::Ref<Jorvane::LayoutRect> playerHandArea;
  Jorvane::Ref<Jorvane::LayoutRect> startPosition;
  // The height across the row, which spans the times from 0 to `maxTime`.
  Jorvane::Curve alignment;
  float maxTime = 1;

  // Both answer in world coordinates. The second spaces the cards evenly.
  Jorvane::Vec2 ReturnLocalPosition(std::span<const Jorvane::Ref<UICardButton>> playerHand,
                                    int indexOfCard);
  Jorvane::Vec2 ReturnLocalPosition(int numbOfCards, int indexOfCard);
  // The hand is not fanned.
  float ReturnRotation(int /*numbOfCards*/, int /*indexOfCard*/) const { return 0; }
  // The even step of a hand that is padded on both sides until no step is too wide.
  float CheckRotationOfCards(int numbOfCards) const;

  // For designing a hand: the curves are taken from sample cards, or the samples placed by them.
  std::vector<Jorvane::Ref<Jorvane::LayoutRect>> cards;
  Jorvane::Ref<Jorvane::LayoutRect> endPosition;
  Jorvane::Curve rotationCurve;

  void CreatePositionCurve();
  void CreateRotationCurve();
  void Align();

 private:
  void InitializeAlignment();
  float EvenStep(int numbOfCards) const;
  Jorvane::Vec2 CheckDistanceOfCards(int numbOfCards, int indexOfCard, float step) const;

  Jorvane::Vec2 localStartPosition;
  bool initialized = false;
};

}  // namespace Spades
