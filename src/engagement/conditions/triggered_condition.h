#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engagement/conditions/condition.h"

namespace Jorvane {

// The listeners of one triggered condition. Unlike an engine `Event` it is a plain value, so that
// the record that holds it can be read from JSON into a list; a copy starts with the same
// listeners. Main thread only.
template <typename Condition>
class ConditionTrigger {
 public:
  using Listener = std::function<void(Condition&)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool HasListeners() const { return !listeners_.empty(); }

  // In the order they were added. A listener may clear the list while it runs.
  void Invoke(Condition& condition) const {
    const auto listeners = listeners_;
    for (const Listener& listener : listeners) listener(condition);
  }

 private:
  std::vector<Listener> listeners_;
};

// A condition that fires at a trigger location: the survey form, read from JSON by member name.
//
// The controller keeps registered records by address: a record that is destroyed takes itself out,
// so it never holds one that is gone, and a copy is not registered.
struct JV_TriggeredCondition {
  using ConditionTriggerEvent = ConditionTrigger<JV_TriggeredCondition>;

  JV_TriggeredCondition() = default;
  JV_TriggeredCondition(const JV_TriggeredCondition&) = default;
  JV_TriggeredCondition& operator=(const JV_TriggeredCondition&) = default;
  ~JV_TriggeredCondition();

  bool IsDynamicConditionValid() const;
  bool IsLocationValid(Jorvane::TriggerLocation source) const { return source == TriggerLocation; }

  int ConditionValueInt() const { return Conditions::ValueInt(ConditionValueStr); }
  bool ConditionValueBool() const { return Conditions::ValueBool(ConditionValueStr); }

  Jorvane::TriggerLocation TriggerLocation = Jorvane::TriggerLocation::INIT;
  Jorvane::ConditionType ConditionType = Jorvane::ConditionType::NONE;
  std::string ConditionName;
  std::string ConditionValueStr;
  ConditionTriggerEvent Triggered;
  JV_RECORD(JV_TriggeredCondition, (TriggerLocation), (ConditionType), (ConditionName),
            (ConditionValueStr));
};

// A condition that fires at a trigger location: the onboarding form.
struct JV_TriggeredConditionV2 {
  using ConditionTriggerEventV2 = ConditionTrigger<JV_TriggeredConditionV2>;

  JV_TriggeredConditionV2() = default;
  JV_TriggeredConditionV2(const JV_TriggeredConditionV2&) = default;
  JV_TriggeredConditionV2& operator=(const JV_TriggeredConditionV2&) = default;
  ~JV_TriggeredConditionV2();

  bool IsDynamicConditionValid() const { return Condition.IsValid(); }
  bool IsLocationValid(Jorvane::TriggerLocation source) const { return source == TriggerLocation; }

  Jorvane::TriggerLocation TriggerLocation = Jorvane::TriggerLocation::INIT;
  JV_Condition Condition;
  ConditionTriggerEventV2 Triggered;
  JV_RECORD(JV_TriggeredConditionV2, (TriggerLocation), (Condition));
};

}  // namespace Jorvane
