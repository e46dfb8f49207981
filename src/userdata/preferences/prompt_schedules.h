#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/formats/record.h"

// When the app may ask again for something that the player declined. Both schedules step through a
// table of `intervals`, counted in distinct days of use, and then stay on its last entry. Reading
// an empty table throws `std::out_of_range`.

namespace Jorvane {

// The time of day for reminders.
JV_ENUM(NotificationPreference, (Undefined), (Morning), (Midday), (Afternoon), (Evening));

struct PushNotificationSettings {
  static constexpr NotificationPreference defaultPreference = NotificationPreference::Afternoon;

  // Takes up a changed table. Before the first decline there is no entry, and it throws.
  void SetCurrentInterval(const std::vector<int>& intervals);
  void SetNextInterval(const std::vector<int>& intervals);

  std::optional<bool> pushNotificationsConsent;
  int lastRequestForPushNotificationDate = -1;  // the day of the last decline
  int intervalIndex = -1;
  int nextDistinctDaysCountToAsk = 0;
  NotificationPreference notificationPreference = defaultPreference;
  JV_RECORD(PushNotificationSettings, (pushNotificationsConsent),
            (lastRequestForPushNotificationDate), (intervalIndex), (nextDistinctDaysCountToAsk),
            (notificationPreference));
};

// Nothing here saves: that is left to whoever holds the preferences.
struct RateOurAppSettings {
  static constexpr std::string_view kStoredName = "RateOurAppSettings";

  void SetInterval(const std::vector<int>& intervals);
  void SetNextInterval(const std::vector<int>& intervals);
  // Whether the request is due. The first call starts the count at the first day of use.
  bool ShouldTrigger(const std::vector<int>& intervals);
  // The player closed the request without rating: count again from today.
  void SetupNextInterval(const std::vector<int>& intervals);
  void UserFeedbackOnBadReview(const std::vector<std::string>& checkedReasons);
  void ReviewSubmited(int stars);

  bool requestMade = false;       // a rating was submitted, and no request follows
  int lastRequestTimestamp = -1;  // the day that the count runs from
  int intervalIndex = -1;
  int nextDistinctDaysCountToAsk = -1;  // -1 until scheduled
  bool makeRequestOnDay0 = false;
  int inGameRating = 0;
  std::optional<std::string> userFeedbackOnBadReview;
  JV_RECORD(RateOurAppSettings, (requestMade), (lastRequestTimestamp), (intervalIndex),
            (nextDistinctDaysCountToAsk), (makeRequestOnDay0), (inGameRating),
            (userFeedbackOnBadReview));
};

}  // namespace Jorvane
