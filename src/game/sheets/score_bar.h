#pragma once

#include "platform/engine/component.h"

namespace Jorvane {
class Label;
class LocalizedText;
}  // namespace Jorvane

namespace Spades {

// Both teams' running totals and bags, at the top of the table. Team 1 here is the human's.
class UIScoreBar : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::Label> team1Score;
  Jorvane::Ref<Jorvane::Label> team2Score;
  Jorvane::Ref<Jorvane::LocalizedText> team1Bags;
  Jorvane::Ref<Jorvane::LocalizedText> team2Bags;

  // Not called when a round is scored: the score sheet reveals the new totals, and then calls it.
  void UpdateScores();
};

}  // namespace Spades
