#include "engagement/conditions/condition.h"

#include <optional>

#include "core/log/debug.h"
#include "core/settings/statistic_types.h"
#include "engagement/analytics/analytics_manager.h"
#include "platform/formats/strings.h"
#include "userdata/statistics/segments.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// A value's exact name, or its number.
template <NamedEnum E>
std::optional<E> ParseParam(const std::string& param) {
  if (const auto number = ParseInt(param)) return static_cast<E>(*number);
  return ParseEnum<E>(param);
}

void LogUnknown(ConditionType type, const std::string& param) {
  Debug::LogCustomError(
      CompositeFormat("JV_Condition : {0} names nothing that a {1} condition tests", param, type),
      LogCategory::GAME);
}

template <NamedEnum E, typename Test>
bool Holds(ConditionType type, const std::string& param, Test test) {
  const std::optional<E> value = ParseParam<E>(param);
  if (!value) {
    LogUnknown(type, param);
    return false;
  }
  return test(*value);
}

}  // namespace

bool JV_Condition::IsValid() const {
  return Conditions::Evaluate(Type, Param, ValueStr);
}

int JV_Condition::ValueInt() const {
  return Conditions::ValueInt(ValueStr);
}

bool JV_Condition::ValueBool() const {
  return Conditions::ValueBool(ValueStr);
}

namespace Conditions {

bool Evaluate(ConditionType type, const std::string& param, const std::string& value) {
  switch (type) {
    case ConditionType::NONE:
      return true;
    case ConditionType::EVENT:
      return Holds<JV_Analytics_Event>(type, param, [&](JV_Analytics_Event event) {
        return JV_AnalyticsManager::instance().TriggerCount(event) >= ValueInt(value);
      });
    case ConditionType::GAMESTAT:
      return Holds<UserGameStatisticType>(type, param, [&](UserGameStatisticType statistic) {
        return UserData::userStats().GetStatValue(statistic, 0) >= ValueInt(value);
      });
    case ConditionType::ENGAGEMENT:
      return Holds<PWK_Engagement>(type, param, [](PWK_Engagement engagement) {
        return engagement == UserData::userStats().playerEngagement();
      });
    case ConditionType::SEGMENT:
      return Holds<PWK_Lifecycle>(type, param, [](PWK_Lifecycle lifecycle) {
        return lifecycle == UserData::userStats().playerLifecycle();
      });
  }
  Debug::LogCustomError(CompositeFormat("JV_Condition : no condition has the type {0}", type),
                        LogCategory::GAME);
  return false;
}

int ValueInt(const std::string& value) {
  return ParseInt(value).value_or(0);
}

bool ValueBool(const std::string& value) {
  return EqualsIgnoreCase(Trim(value), "true");
}

}  // namespace Conditions

}  // namespace Jorvane
