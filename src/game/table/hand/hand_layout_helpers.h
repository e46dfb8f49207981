#pragma once

#include "platform/engine/layout_rect.h"

namespace Spades {

// Keeps the hand's area from reaching within `offsetX` of its parent's edge.
class SetPlayerHandAreaSize : public Jorvane::Component {
 public:
  float offsetX = 0;

  void InitializeSize();
};

// Keeps an opponent's hand as tall as `example`.
class OpponentPlayerHandSize : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::LayoutRect> example;
  Jorvane::Ref<Jorvane::LayoutRect> myRect;

  void Resize() { myRect->SetHeight(example->Height()); }

 protected:
  void OnUpdate() override { Resize(); }
};

// For designing a fan: turns cards about a point. Angles are degrees.
class UIRotateCardsTowardsPoint : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::LayoutRect> targetPointToRotate;

  // Turns the card's top towards the point.
  void LookAtPoint(Jorvane::LayoutRect& targetCard) const;
  static void LookAt2D(Jorvane::LayoutRect& rotateObject, const Jorvane::LayoutRect& targetPoint);
  // Straightens the card, and gives the angle that would turn its bottom towards the point.
  float ReturnQuaternion(Jorvane::LayoutRect& targetCard) const;
};

}  // namespace Spades
