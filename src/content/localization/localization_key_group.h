#pragma once

#include <string>
#include <vector>

#include "platform/formats/enum.h"

namespace Jorvane {

// The framework's texts that code chooses among. A value's name is its key.
JV_ENUM(JV_Localization_Key, (JV_ComingSoon_Title), (JV_ComingSoon_Body), (JV_ContactUs_Subject),
        (JV_ContactUs_Body), (JV_MainMenu_Statistics), (JV_MainMenu_GameSettings),
        (JV_MainMenu_GeneralSettings), (JV_MainMenu_MoreGames), (JV_GameLoadFailed_Text),
        (JV_EndAnimation_GameWon_Title), (JV_EndAnimation_GameLost_Title),
        (JV_EndAnimation_RoundWon_Title), (JV_EndAnimation_RoundLost_Title),
        (JV_EndAnimation_Lose_Message), (JV_EndAnimation_Lose_Message_Additional));

// A text key with the arguments of its placeholders.
struct LocalizationKeyGroup {
  LocalizationKeyGroup() = default;
  explicit LocalizationKeyGroup(std::string textKey, std::vector<std::string> arguments = {})
      : key(std::move(textKey)), args(std::move(arguments)) {}
  LocalizationKeyGroup(JV_Localization_Key textKey, std::vector<std::string> arguments = {})
      : key(EnumName(textKey)), args(std::move(arguments)) {}

  bool operator==(const LocalizationKeyGroup&) const = default;

  std::string key;  // "" for no key
  std::vector<std::string> args;
};

}  // namespace Jorvane
