#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/notification_settings.h"
#include "engagement/notifications/notifications_platform.h"
#include "platform/engine/color.h"
#include "platform/engine/task.h"

namespace Jorvane {

class AndroidNotificationsPlatform;

struct JV_NotificationChannel {
  // The numbers are the platform's importance and lock-screen visibility.
  enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
  enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

  // A channel that pops up, shows a badge, vibrates and is seen on the lock screen.
  JV_NotificationChannel(std::string id, std::string name, std::string description);
  // Every field. The vibration pattern's steps are kept in 32 bits.
  JV_NotificationChannel(std::string id, std::string name, std::string description, bool showsBadge,
                         bool showLights, bool vibrates, bool highPriority, NotificationStyle style,
                         PrivacyMode privacy,
                         const std::optional<std::vector<std::int64_t>>& vibrationPattern);

  std::string Id;
  std::string Name;
  std::string Description;
  bool ShowsBadge = true;
  bool ShowLights = false;
  bool Vibrates = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  PrivacyMode Privacy = PrivacyMode::Public;
  std::optional<std::vector<int>> VibrationPattern;
};

struct PendingNotification {
  // Throws `std::invalid_argument` for none.
  explicit PendingNotification(std::shared_ptr<IJVNotification> notification);

  std::shared_ptr<IJVNotification> Notification;
};

// Stands between the notification controller and the device.
class JV_NotificationScheduler : public Tracked {
 public:
  // Raised with an empty list whenever everything is cancelled, and so also before each new list.
  static inline Event<const std::vector<PendingNotification>&, const std::string& /*reason*/>
      OnNotificationsScheduled;

  // With `createChannels`, a notification goes to the channel named after its category, which the
  // caller registers; otherwise to "Default". Tells analytics if a notification opened the app.
  explicit JV_NotificationScheduler(bool createChannels);
  ~JV_NotificationScheduler();

  // The constructor calls it, and a second call throws.
  void Initialize(const std::vector<JV_NotificationChannel>& channels);
  // The first becomes the default channel.
  void RegisterNotificationChannels(const std::vector<JV_NotificationChannel>& channels);

  // The colour and the icons serve where the entry has none of its own.
  std::optional<PendingNotification> ConvertToPendingNotification(
      const JV_NotificationRemote& entry, Color color, DateTime deliveryTime,
      std::string_view smallIcon, std::string_view largeIcon) const;

  // Both also empty the tray.
  void ScheduleNotifications(const std::vector<PendingNotification>& pendingNotifications,
                             const std::string& reasonForApplying);
  void CancelAllNotifications(const std::string& reasonForApplying);

  void OnApplicationFocus(bool hasFocus);
  bool inForeground() const { return inForeground_; }

 private:
  Task<> CheckAppOpenedThroughNotification();
  static void Log(std::string_view text);

  std::unique_ptr<AndroidNotificationsPlatform> platform_;
  bool inForeground_ = true;
  bool createChannels_;
};

}  // namespace Jorvane
