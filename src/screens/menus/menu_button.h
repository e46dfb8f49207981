#pragma once

#include <functional>
#include <string>

#include "core/settings/menu_settings.h"
#include "platform/engine/component.h"

namespace Jorvane {

class ImageAB;
class LocalizedButton;

// A button of the home screen, skinned from the settings. It sits beside a `LocalizedButton` that
// has a `SelectableAB`, and a child "imgSecondary" for the overlay image.
class JV_MenuButton : public Component {
 public:
  using ClickHandler = std::function<void(JV_MenuButton&)>;

  // Parameters fill the "{0}" of the background's alias; such a sprite keeps its own colours.
  void Init(const ButtonAppearance& appearance, const std::string& textKey, ClickHandler onClick,
            const std::string& optionalParameters = "");

  LocalizedButton& btn() const;

 private:
  void SetBackground(const ABAddress& address, const std::string& parameters);
  void SetOverlay(const ABAddress& address);
};

class JV_GameMenuButton : public JV_MenuButton {
 public:
  void Init(const MainMenuGameButton& mainMenuButton, ClickHandler onClick,
            const std::string& optionalParameters);

  // The record in the game settings, which last for the whole run.
  const MainMenuGameButton* mainMenuButtonRef = nullptr;
};

class JV_MenuLinkButton : public JV_MenuButton {
 public:
  void Init(JV_MainMenu_MenuButton_Type type, const ButtonAppearance& appearance,
            const std::string& textKey, ClickHandler onClick);

  JV_MainMenu_MenuButton_Type buttonLinkType{};
};

class JV_PromoButton : public JV_MenuButton {
 public:
  void Init(JV_MainMenu_PromoButton_Type type, const ButtonAppearance& appearance,
            const std::string& textKey, ClickHandler onClick);

  JV_MainMenu_PromoButton_Type buttonPromoType{};
};

}  // namespace Jorvane
