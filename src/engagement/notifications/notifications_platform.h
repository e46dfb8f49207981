#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/formats/date_time.h"

// All that the scheduler knows of a device's notifications.

namespace Jorvane {

class IJVNotification {
 public:
  virtual ~IJVNotification() = default;

  // None until it is scheduled.
  virtual std::optional<int> id() const = 0;
  virtual void SetId(std::optional<int> value) = 0;
  virtual std::string title() const = 0;
  virtual void SetTitle(std::string value) = 0;
  virtual std::string body() const = 0;
  virtual void SetBody(std::string value) = 0;
  // None on a platform that shows none.
  virtual std::optional<std::string> subtitle() const = 0;
  virtual void SetSubtitle(std::string value) = 0;
  virtual std::string Group() const = 0;
  virtual void SetGroup(std::string value) = 0;
  virtual std::optional<int> BadgeNumber() const = 0;
  virtual void SetBadgeNumber(std::optional<int> value) = 0;
  virtual bool ShouldAutoCancel() const = 0;
  virtual void SetShouldAutoCancel(bool value) = 0;
  // On the local clock.
  virtual std::optional<DateTime> DeliveryTime() const = 0;
  virtual void SetDeliveryTime(std::optional<DateTime> value) = 0;
  virtual std::string SmallIcon() const = 0;
  virtual void SetSmallIcon(std::string value) = 0;
  virtual std::string LargeIcon() const = 0;
  virtual void SetLargeIcon(std::string value) = 0;
};

class IJVNotificationsPlatform {
 public:
  virtual ~IJVNotificationsPlatform() = default;

  // One has fallen due while the app was running.
  Event<const IJVNotification&> NotificationReceived;

  virtual std::shared_ptr<IJVNotification> CreateNotification() = 0;
  // Takes only a notification of its own making, and gives it an id if it has none.
  virtual void ScheduleNotification(IJVNotification* gameNotification) = 0;
  virtual void CancelNotification(int notificationId) = 0;
  virtual void DismissNotification(int notificationId) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
  virtual void DismissAllDisplayedNotifications() = 0;
  virtual void OnForeground() = 0;
  virtual void OnBackground() = 0;
};

}  // namespace Jorvane
