#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/formats/date_time.h"
#include "platform/formats/record.h"

namespace Jorvane::sdk {

struct AndroidNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 0;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;
  std::optional<std::vector<std::int64_t>> vibrationPattern;
  JV_RECORD(AndroidNotificationChannel, (id), (name), (description), (importance), (canBypassDnd),
            (canShowBadge), (enableLights), (enableVibration), (lockScreenVisibility),
            (vibrationPattern));
};

struct AndroidNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;                 // on the local clock
  std::optional<std::string> color;  // "#RRGGBBAA"
  int number = 0;                    // on the app's badge; -1 for none
  bool shouldAutoCancel = false;
  JV_RECORD(AndroidNotification, (title), (text), (smallIcon), (largeIcon), (fireTime), (color),
            (number), (shouldAutoCancel));
};

// A notification that has been sent.
struct AndroidNotificationIntentData {
  int id = 0;
  std::string channel;
  AndroidNotification notification;
  JV_RECORD(AndroidNotificationIntentData, (id), (channel), (notification));
};

// The device's local notifications. One that is sent waits for its fire time, whether or not the
// app is running, and is then displayed in the tray.
class AndroidNotificationCenter {
 public:
  virtual ~AndroidNotificationCenter() = default;

  // Replaces a channel of the same id.
  virtual void RegisterNotificationChannel(const AndroidNotificationChannel& channel) = 0;

  // These throw `ServiceError` for a channel that is not registered. The first returns a new id;
  // the second replaces what is scheduled under `id`.
  virtual int SendNotification(const AndroidNotification& notification,
                               const std::string& channelId) = 0;
  virtual void SendNotificationWithExplicitID(const AndroidNotification& notification,
                                              const std::string& channelId, int id) = 0;

  virtual void CancelScheduledNotification(int id) = 0;
  virtual void CancelDisplayedNotification(int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void CancelAllDisplayedNotifications() = 0;

  // The notification that opened the app, if one did.
  virtual std::optional<AndroidNotificationIntentData> GetLastNotificationIntent() const = 0;

  // One has fallen due while the app was running.
  Event<const AndroidNotificationIntentData&> OnNotificationReceived;
};

}  // namespace Jorvane::sdk
