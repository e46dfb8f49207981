#include "engagement/conditions/condition_controller.h"

#include <algorithm>

#include "core/log/debug.h"

namespace Jorvane {
namespace {

template <typename Condition, typename Listener>
void Register(std::vector<Condition*>& list, Condition* condition, Listener callback) {
  if (!condition) return;
  list.push_back(condition);
  if (callback) condition->Triggered.AddListener(std::move(callback));
}

template <typename Condition>
void Unregister(std::vector<Condition*>& list, Condition* condition) {
  if (!condition) return;
  condition->Triggered.RemoveAllListeners();
  if (const auto found = std::ranges::find(list, condition); found != list.end()) list.erase(found);
}

// Walks a copy, so that the listeners may change the list; a condition that has left it meanwhile
// is passed over.
template <typename Condition>
void Trigger(const std::vector<Condition*>& list, TriggerLocation location) {
  // A copy, since a condition may register or unregister others as it triggers.
  const std::vector<Condition*> registered = list;  // NOLINT(performance-unnecessary-copy-*)
  for (Condition* condition : registered) {
    if (std::ranges::find(list, condition) == list.end()) continue;
    if (!condition->IsLocationValid(location)) continue;
    try {
      if (condition->IsDynamicConditionValid()) condition->Triggered.Invoke(*condition);
    } catch (const std::exception& exception) {
      Debug::LogCustomException(exception, ExceptionSource::JV, LogCategory::GAME,
                                "JV_ConditionController");
    }
  }
}

}  // namespace

JV_TriggeredCondition::~JV_TriggeredCondition() {
  JV_ConditionController::Forget(this);
}

bool JV_TriggeredCondition::IsDynamicConditionValid() const {
  return Conditions::Evaluate(ConditionType, ConditionName, ConditionValueStr);
}

JV_TriggeredConditionV2::~JV_TriggeredConditionV2() {
  JV_ConditionController::Forget(this);
}

void JV_ConditionController::RegisterCondition(
    JV_TriggeredCondition* condition,
    JV_TriggeredCondition::ConditionTriggerEvent::Listener callback) {
  Register(Conditions(), condition, std::move(callback));
}

void JV_ConditionController::RegisterCondition(
    JV_TriggeredConditionV2* condition,
    JV_TriggeredConditionV2::ConditionTriggerEventV2::Listener callback) {
  Register(ConditionsV2(), condition, std::move(callback));
}

void JV_ConditionController::UnregisterCondition(JV_TriggeredCondition* condition) {
  Unregister(Conditions(), condition);
}

void JV_ConditionController::UnregisterCondition(JV_TriggeredConditionV2* condition) {
  Unregister(ConditionsV2(), condition);
}

void JV_ConditionController::TriggerConditions(TriggerLocation location) {
  Debug::LogFormat("JV_Condition : trigger {0} location", location);
  Trigger(Conditions(), location);
  Trigger(ConditionsV2(), location);
}

std::vector<JV_TriggeredCondition*>& JV_ConditionController::Conditions() {
  static auto& list = *new std::vector<JV_TriggeredCondition*>;
  return list;
}

std::vector<JV_TriggeredConditionV2*>& JV_ConditionController::ConditionsV2() {
  static auto& list = *new std::vector<JV_TriggeredConditionV2*>;
  return list;
}

void JV_ConditionController::Forget(const JV_TriggeredCondition* condition) {
  std::erase(Conditions(), condition);
}

void JV_ConditionController::Forget(const JV_TriggeredConditionV2* condition) {
  std::erase(ConditionsV2(), condition);
}

}  // namespace Jorvane
