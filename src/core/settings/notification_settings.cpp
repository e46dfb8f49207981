/*
 * Fills a reminder in one assignment, so that no member keeps an earlier value. Both overloads end
 * in the one that takes the colour as text, which normalizes the leading "#".
 */
#include "core/settings/notification_settings.h"

namespace Jorvane {

void JV_NotificationRemote::Set(std::string categoryID, std::string categoryName, std::string id,
                                std::string title, std::string subtitle, std::string body,
                                std::string smallIcon, std::string largeIcon,
                                std::string_view colorHex) {
  // The default has no "#" because the format below adds one: "" becomes "#FFFFFFFF", while
  // "#FF0000FF" stays as it is.
  if (colorHex.empty()) colorHex = "FFFFFFFF";
  *this = {std::move(categoryID),
           std::move(categoryName),
           std::move(id),
           std::move(title),
           std::move(subtitle),
           std::move(body),
           std::move(smallIcon),
           std::move(largeIcon),
           fmt::format("{}{}", colorHex.starts_with('#') ? "" : "#", colorHex)};
}

void JV_NotificationRemote::Set(std::string categoryID, std::string categoryName, std::string id,
                                std::string title, std::string subtitle, std::string body,
                                std::string smallIcon, std::string largeIcon, Color color) {
  // The temporary colour string lives until this call returns, long enough for the view made of
  // it.
  Set(std::move(categoryID), std::move(categoryName), std::move(id), std::move(title),
      std::move(subtitle), std::move(body), std::move(smallIcon), std::move(largeIcon),
      "#" + color.ToHexRgba());
}

}  // namespace Jorvane
