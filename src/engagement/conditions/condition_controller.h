#pragma once

#include <vector>

#include "engagement/conditions/triggered_condition.h"

namespace Jorvane {

// The triggered conditions that features have registered, and the five points of the app's life at
// which the adapter tests them:
//
// | Location        | When                                   |
// |-----------------|----------------------------------------|
// | `INIT`          | the main scene first shows in a run    |
// | `GAME_START`    | a new game of a mode starts            |
// | `GAME_CONTINUE` | a saved game is continued              |
// | `ROUND_START`   | a round is started                     |
// | `ROUND_END`     | a round is completed                   |
//
// At each, every registered condition of that location that holds fires its listeners: the survey
// conditions first, then the onboarding ones, each kind in the order registered. A condition stays
// registered after it fired, and fires again while it holds, until its owner unregisters it.
//
// The lists hold records by address, so a registered record must stay where it is (not in a list
// that grows, say). They are never stored: features register again at each start-up. Main thread
// only.
class JV_ConditionController {
 public:
  // A null condition is ignored; a record registered twice is in the list twice. A listener that
  // fails is logged, and the others go on.
  static void RegisterCondition(JV_TriggeredCondition* condition,
                                JV_TriggeredCondition::ConditionTriggerEvent::Listener callback);
  static void RegisterCondition(
      JV_TriggeredConditionV2* condition,
      JV_TriggeredConditionV2::ConditionTriggerEventV2::Listener callback);

  // Removes every listener of the condition and its first place in the list.
  static void UnregisterCondition(JV_TriggeredCondition* condition);
  static void UnregisterCondition(JV_TriggeredConditionV2* condition);

  // A listener may register and unregister conditions: those it adds wait for the next call, and
  // those it takes out are not tested any more in this one.
  static void TriggerConditions(TriggerLocation location);

  static const std::vector<JV_TriggeredCondition*>& conditions() { return Conditions(); }
  static const std::vector<JV_TriggeredConditionV2*>& conditionsV2() { return ConditionsV2(); }

 private:
  friend JV_TriggeredCondition;
  friend JV_TriggeredConditionV2;

  // Every place of a record that is going away.
  static void Forget(const JV_TriggeredCondition* condition);
  static void Forget(const JV_TriggeredConditionV2* condition);

  // Never destroyed, so that a record that outlives them may still take itself out.
  static std::vector<JV_TriggeredCondition*>& Conditions();
  static std::vector<JV_TriggeredConditionV2*>& ConditionsV2();
};

}  // namespace Jorvane
