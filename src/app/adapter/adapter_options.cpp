#include <stdexcept>

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

template <typename Option>
auto ValueOf(std::string_view name) {
  const auto* option = JorvaneAdapter::GetOption<Option>(name);
  if (!option) throw std::out_of_range(fmt::format("There is no such option as {}", name));
  return option->LoadValue();
}

}  // namespace

JV_GameOptionAsset* JorvaneAdapter::GetOption(std::string_view name) {
  JV_GameOptionAsset* option = gameOptions().Find(name);
  return option ? option : JV_GameOptionsScriptable::Framework().Find(name);
}

int JorvaneAdapter::GetInt(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableInteger>(key);
}

bool JorvaneAdapter::GetBool(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableBool>(key);
}

std::string JorvaneAdapter::GetStringOnList(std::string_view key) {
  return ValueOf<JV_GameOptionScriptableList>(key);
}

void JorvaneAdapter::OnGameOptionModified(const std::string& optionName) {
  Debug::Log("Option " + optionName + " modified");
  OnGameOptionModifiedEvent.Raise(optionName);
  CheckInternalOptions(optionName);
}

void JorvaneAdapter::CheckInternalOptions(const std::string& optionName) {
  try {
    if (ParseEnum<JV_Option>(optionName) == JV_Option::notificationPreference) {
      userPreferences().ChangeNotificationPreference(GetStringOnList(optionName));
    }
  } catch (const std::exception& exception) {
    Debug::LogException(exception, ExceptionSource::JV);
  }
}

}  // namespace Jorvane
