#pragma once

#include <string>

#include "core/settings/ab_address.h"
#include "core/settings/color_roles.h"
#include "core/settings/game_started_type.h"

// What the game settings say of the home screen and of the sheets that list cards.

namespace Jorvane {

JV_ENUM(JV_MainMenu_ButtonType, (GameButton, 0), (PromoButton, 1), (MenuButton, 2));
JV_ENUM(JV_MainMenu_PromoButton_Type, (MoreGames, 0), (Customize, 1), (InviteFriends, 2));
JV_ENUM(JV_MainMenu_MenuButton_Type, (Statistics, 0), (Achievements, 1), (GeneralSettings, 2),
        (GameSettings, 3), (Leaderboards, 4), (Challenges, 5));

// The order of the home buttons is also published as remote config, where the kind goes by name.
template <>
struct StoredAs<JV_MainMenu_ButtonType> {
  static std::string Store(JV_MainMenu_ButtonType type) { return EnumName(type); }
  static JV_MainMenu_ButtonType Restore(const std::string& text);
};

// The skin of a menu button.
struct ButtonAppearance {
  ABAddress backgroundAddress;  // its alias may hold a "{0}"
  ABAddress overlayImageAddress;
  std::string defaultParameters;  // fills the "{0}" when the button is given no parameters
  JV_ColorSetting textColorOverride;

  bool operator==(const ButtonAppearance&) const = default;
  JV_RECORD(ButtonAppearance, (backgroundAddress), (overlayImageAddress), (defaultParameters),
            (textColorOverride));
};

// One game mode, or the entry that continues the game in progress.
struct MainMenuGameButton {
  ButtonAppearance appearance;
  ABAddress gameModeIcon;
  std::string textkey;
  std::string rulesKey;     // the short description in the continue prompts
  std::string textkeyMini;  // the short label in the first-game prompt
  bool isContinue = false;
  GameStartedType gameType = GameStartedType::Solo;
  std::string optionalParameters;  // handed to the launched game

  bool operator==(const MainMenuGameButton&) const = default;
  JV_RECORD(MainMenuGameButton, (appearance), (gameModeIcon), (textkey), (rulesKey), (textkeyMini),
            (isContinue), (gameType), (optionalParameters));
};

// One place in the order of the home buttons.
struct JV_MenuButtonEntry {
  JV_MainMenu_ButtonType buttonType = JV_MainMenu_ButtonType::GameButton;
  // For a game button its index in `gameButtons`; for the others the name of a
  // `JV_MainMenu_PromoButton_Type` or `JV_MainMenu_MenuButton_Type`.
  std::string alias;
  std::string optionalParameters;
  JV_RECORD(JV_MenuButtonEntry, (buttonType), (alias), (optionalParameters));
};

// One card of the rules sheet or of the sheet about gems.
struct JV_CardItem {
  ABAddress imgAddress;
  std::string titleKey;
  std::string textIntroKey;
  std::string textFullKey;
  JV_RECORD(JV_CardItem, (imgAddress), (titleKey), (textIntroKey), (textFullKey));
};

}  // namespace Jorvane
