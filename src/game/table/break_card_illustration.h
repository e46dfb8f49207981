#pragma once

#include <deque>

#include "game/rules/card.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace Jorvane {
class FadeGroup;
}

namespace Spades {

enum class BreakAnimations { Spades };

// Announces the first spade of a round. The game's time stands still while it is on screen.
class UIBreakCardIllustration : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::FadeGroup> breakSpades;
  // For the picture's own entrance, which must run on real time.
  Jorvane::Event<> onShown;

  // For every card that has reached the table.
  void CheckForBreakCard(Card playedCard);
  // Takes from the rules whether spades are broken already.
  void Reset();
  void SetTimeScaleToNormal();

 protected:
  void OnDisable() override { SetTimeScaleToNormal(); }

 private:
  void CreateAnimationsList(Card playedCard);
  void ShowBreak();
  void HideBreakOfSpades();

  bool spadesBroken = false;
  std::deque<BreakAnimations> breakAnimationsWaitList;
};

}  // namespace Spades
