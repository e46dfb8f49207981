/*
 * Skins a home screen button from its settings and connects its tap. The base Init sets
 * background, overlay, caption and colour, then subscribes the handler, which receives the button
 * itself. The derived types first record what the button stands for and then pass the rest on to
 * that Init, so a handler can tell buttons apart by those fields.
 */
#include "screens/menus/menu_button.h"

#include <utility>

#include "platform/formats/composite_format.h"
#include "ui/kit/kit.h"

namespace Jorvane {

void JV_MenuButton::Init(const ButtonAppearance& appearance, const std::string& textKey,
                         ClickHandler onClick, const std::string& optionalParameters) {
  // Parameters given by the caller replace the defaults entirely; the two are not merged.
  SetBackground(appearance.backgroundAddress,
                optionalParameters.empty() ? appearance.defaultParameters : optionalParameters);
  SetOverlay(appearance.overlayImageAddress);

  const auto [role, variant] = appearance.textColorOverride;
  btn().txt->Set(textKey);
  kit::SetPaint(btn().txt->Object().Require<Label>(), {role, variant});
  // An empty handler is never subscribed. Init clears no earlier listeners, so it should run once
  // for each button.
  if (onClick)
    btn().onClick.Subscribe(*this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

LocalizedButton& JV_MenuButton::btn() const {
  return Object().Require<LocalizedButton>();
}

void JV_MenuButton::SetBackground(const ABAddress& address, const std::string& parameters) {
  SelectableAB& skin = *btn().buttonAB();
  // An alias such as "button-{0}" with the parameter "blue" becomes "button-blue". The sprite must
  // be assigned before LoadAssets is called.
  skin.spriteNormal =
      ABAddress(address.assetBundleName, CompositeFormat(address.spriteABAlias, parameters));
  if (!parameters.empty()) kit::SetPaint(*btn().targetGraphic, kWhite);
  skin.LoadAssets();
}

void JV_MenuButton::SetOverlay(const ABAddress& address) {
  const SceneObject* child = Object().Find("imgSecondary");
  ImageAB* secondaryImg = child ? child->Get<ImageAB>() : nullptr;
  // With no such child, no image on it or an empty address, the overlay is left as it is.
  if (!secondaryImg || address.IsEmpty()) return;
  secondaryImg->Set(address);
  secondaryImg->Object().SetActive(true);
}

void JV_GameMenuButton::Init(const MainMenuGameButton& mainMenuButton, ClickHandler onClick,
                             const std::string& optionalParameters) {
  // Keeps the address and not a copy, so the record must outlive the button; a temporary must not
  // be passed.
  mainMenuButtonRef = &mainMenuButton;
  JV_MenuButton::Init(mainMenuButton.appearance, mainMenuButton.textkey, std::move(onClick),
                      optionalParameters);
}

void JV_MenuLinkButton::Init(JV_MainMenu_MenuButton_Type type, const ButtonAppearance& appearance,
                             const std::string& textKey, ClickHandler onClick) {
  buttonLinkType = type;
  JV_MenuButton::Init(appearance, textKey, std::move(onClick));
}

void JV_PromoButton::Init(JV_MainMenu_PromoButton_Type type, const ButtonAppearance& appearance,
                          const std::string& textKey, ClickHandler onClick) {
  buttonPromoType = type;
  JV_MenuButton::Init(appearance, textKey, std::move(onClick));
}

}  // namespace Jorvane
