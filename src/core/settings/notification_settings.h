#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/color.h"
#include "platform/formats/record.h"

namespace Jorvane {

// The texts of one reminder, as the settings ship it and as the notification pool keeps it.
struct JV_NotificationRemote {
  // Sets every member. An empty colour is opaque white, and a missing "#" is put in front.
  void Set(std::string categoryID, std::string categoryName, std::string id, std::string title,
           std::string subtitle, std::string body, std::string smallIcon, std::string largeIcon,
           std::string_view colorHex);
  // The same, with the colour written as "#RRGGBBAA".
  void Set(std::string categoryID, std::string categoryName, std::string id, std::string title,
           std::string subtitle, std::string body, std::string smallIcon, std::string largeIcon,
           Color color);

  std::string categoryID;
  std::string categoryName;
  std::string id;
  std::string title;  // a text or a text key, like the next two
  std::string subtitle;
  std::string body;
  std::string smallIcon;  // empty for the default
  std::string largeIcon;
  std::string colorHex;  // "#RRGGBBAA"
  JV_RECORD(JV_NotificationRemote, (categoryID), (categoryName), (id), (title), (subtitle), (body),
            (smallIcon), (largeIcon), (colorHex));
};

struct NotificationCategoryForScriptable {
  std::string alias;  // the category id that the schedules name
  std::string categoryName;
  std::vector<JV_NotificationRemote> notifications;
  JV_RECORD(NotificationCategoryForScriptable, (alias), (categoryName), (notifications));
};

// The reminders that serve until the back end has supplied its own.
struct JV_NotificationSettingsScriptable {
  static constexpr std::string_view smallIconName = "applaunchicon_smallnotifandroid";
  static constexpr std::string_view largeIconName{};

  std::vector<NotificationCategoryForScriptable> categories;
  JV_RECORD(JV_NotificationSettingsScriptable, (categories));
};

}  // namespace Jorvane
