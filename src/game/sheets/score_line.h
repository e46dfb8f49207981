#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/task.h"

namespace Jorvane {
class Label;
class LayoutElement;
}  // namespace Jorvane

namespace Spades {

// One line of a score sheet: a value for the human's team ("player") and one for the opponents
// ("bot"). All texts are markup.
class UIScoreLine : public Jorvane::Component {
 public:
  Jorvane::Ref<Jorvane::Label> botScore;
  Jorvane::Ref<Jorvane::Label> playerScore;
  // Only on a line that is given penalties: a note after each value, and a spacer before it that
  // keeps the value in the middle of its column.
  Jorvane::Ref<Jorvane::Label> penaltyBot;
  Jorvane::Ref<Jorvane::Label> penaltyPlayer;
  Jorvane::Ref<Jorvane::LayoutElement> emptySpacePlayer;
  Jorvane::Ref<Jorvane::LayoutElement> emptySpaceBot;

  float animationDuration = 0.1f;  // One leg of a pop.
  float animationDelay = 0.3f;     // Between the two pops.
  float maxSize = 1.7f;

  // Runs when the opponents' value has been revealed, and when animations are stopped.
  std::function<void()> updateNavbarScore;

  void InitializeScore(const std::string& player, const std::string& bot);
  // Reveals the values with a pop, one after the other, starting after `delay`. Until its pop the
  // human's cell is empty and the opponents' shows `previousBot`: the line goes from the round
  // before to this one. `previousPlayer` is never shown.
  void InitializeScore(const std::string& player, const std::string& bot,
                       const std::string& previousPlayer, const std::string& previousBot,
                       float delay);
  void SetPenalty(const std::string& player, const std::string& bot);
  // Leaves the texts as they are.
  void StopAnimations();

 private:
  Jorvane::Task<> Reveal(std::string playerScoreValue, std::string botScoreValue, float delay);
  void Pop(Jorvane::Label& cell, const std::string& value) const;
};

}  // namespace Spades
