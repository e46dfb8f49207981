#pragma once

#include <string>

#include "platform/formats/enum.h"
#include "platform/formats/record.h"

namespace Jorvane {

// What a condition tests.
JV_ENUM(ConditionType, (NONE), (EVENT), (GAMESTAT), (ENGAGEMENT), (SEGMENT));

// The points of the app's life at which registered conditions are tested
// (`JV_ConditionController`).
JV_ENUM(TriggerLocation, (INIT), (GAME_START), (GAME_CONTINUE), (ROUND_START), (ROUND_END));

// A test of the player's progress, delivered in remote config:
//
//   {"Type": "GAMESTAT", "Param": "GamesPlayed", "ValueStr": "100"}
//
// | Type         | Param names                  | Holds when                                   |
// |--------------|------------------------------|----------------------------------------------|
// | `NONE`       | nothing                      | always                                       |
// | `EVENT`      | a `JV_Analytics_Event`       | the event was sent at least `ValueInt` times |
// | `GAMESTAT`   | a `UserGameStatisticType`    | the statistic is at least `ValueInt`         |
// | `ENGAGEMENT` | a `PWK_Engagement`           | it is the player's engagement now            |
// | `SEGMENT`    | a `PWK_Lifecycle`            | it is the player's lifecycle segment now     |
//
// `Param` is a value's exact name, or its number. A `ValueStr` that is not a whole number counts as
// 0. A `Param` that names nothing, or a type that is none of these, is logged as an error and never
// holds.
struct JV_Condition {
  JV_Condition() = default;
  explicit JV_Condition(ConditionType type) : Type(type) {}
  JV_Condition(ConditionType type, std::string param, std::string value)
      : Type(type), Param(std::move(param)), ValueStr(std::move(value)) {}

  bool IsValid() const;

  int ValueInt() const;
  bool ValueBool() const;

  ConditionType Type = ConditionType::NONE;
  std::string Param;
  std::string ValueStr;
  JV_RECORD(JV_Condition, (Type), (Param), (ValueStr));
};

namespace Conditions {

// Tests a condition now, as the table of `JV_Condition` says.
bool Evaluate(ConditionType type, const std::string& param, const std::string& value);

// `value` as a 32-bit whole number, else 0.
int ValueInt(const std::string& value);
// `value` as "true" or "false" in any case, else false.
bool ValueBool(const std::string& value);

}  // namespace Conditions

}  // namespace Jorvane
