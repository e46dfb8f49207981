#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/services/base_service.h"
#include "engagement/notifications/notification_pool.h"
#include "engagement/notifications/notification_schedule.h"
#include "engagement/notifications/notification_scheduler.h"
#include "userdata/statistics/segments.h"

namespace Jorvane {

// Keeps the device's reminders in line with the player's lifecycle segment, push consent and
// preferred time of day. Each application replaces all that was scheduled; without consent it only
// cancels. It applies at start-up, at every return to the app and once an hour, so the first
// reminder keeps moving ahead of a player who is playing.
class JV_NotificationController : public BaseService<JV_NotificationController> {
 public:
  // From remote config, read afresh every time. The schedules go by the segment's name; the numbers
  // are held in range, with a warning.
  static std::map<std::string, NotificationSchedule> notificationSegmentSchedules();
  static int minHoursThreshold();
  static int repeatIntervalLimit();

  // Throws `std::out_of_range` for a segment that has none.
  static NotificationSchedule GetSchedule(PWK_Lifecycle lifecycle);
  static NotificationSchedule currentSchedule();
  static NotificationPreference currentNotificationPreference();

  // Does nothing before the service is initialized, nor, unless forced, when none of the three
  // facts has changed. A failure is logged, and leaves what was scheduled.
  void ApplySchedule(const std::string& reasonForApplying, bool forceUpdate);
  Task<> StartNotificationRefresh(int seconds);

  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationQuit() override;

  // Switches for a game to set before the service starts: a channel for each category, and texts
  // from the settings only.
  bool assignAndroidChannels = false;
  bool forceFallback = false;

 private:
  struct Facts {
    PWK_Lifecycle lifecycle;
    std::optional<bool> optIn;
    NotificationPreference preference;

    friend bool operator==(const Facts&, const Facts&) = default;
  };

  Task<> InitializeRequirements() override;
  void SubscribeToTriggers();
  Task<> TryToUpdatePoolFromFirebase();

  void RegisterCategoryChannels();
  std::vector<PendingNotification> GetPendingNotifications(const NotificationSchedule& schedule);
  std::optional<PendingNotification> GetPendingNotification(JV_NotificationRemote& entry,
                                                            DateTime when);

  NotificationPool notificationsPool_{*this};
  std::optional<JV_NotificationScheduler> notificationScheduler_;
  std::optional<Facts> lastApplied_;
};

}  // namespace Jorvane
