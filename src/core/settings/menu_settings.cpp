/*
 * Restores the kind of a home button from its name in any case or else from its number, so
 * "promobutton" and "1" both give `PromoButton`.
 */
#include "core/settings/menu_settings.h"

namespace Jorvane {

JV_MainMenu_ButtonType StoredAs<JV_MainMenu_ButtonType>::Restore(const std::string& text) {
  if (const auto type = ParseEnum<JV_MainMenu_ButtonType>(text, /*ignoreCase=*/true)) return *type;
  if (const auto number = ParseInt(text)) return static_cast<JV_MainMenu_ButtonType>(*number);
  throw JsonError(fmt::format("\"{}\" is no kind of home button", text));
}

}  // namespace Jorvane
