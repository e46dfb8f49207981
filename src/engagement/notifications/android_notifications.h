/*
 * Fits Android's notifications to the game's common interface. AndroidGameNotification wraps the
 * SDK's content object and keeps the channel, the id and the sent flag beside it.
 * AndroidNotificationsPlatform makes such objects, hands them to the SDK and accepts no other kind
 * for scheduling.
 */
#pragma once

#include "engagement/notifications/notifications_platform.h"
#include "platform/engine/color.h"
#include "platform/sdk/android_notifications.h"

namespace Jorvane {

// Most setters write straight into the SDK object, so InternalNotification() is up to date at any
// moment and needs no conversion before sending.
class AndroidGameNotification final : public IJVNotification {
 public:
  AndroidGameNotification() = default;
  explicit AndroidGameNotification(const sdk::AndroidNotificationIntentData& delivered);

  std::optional<int> id() const override { return id_; }
  void SetId(std::optional<int> value) override { id_ = value; }
  std::string title() const override { return internal_.title; }
  void SetTitle(std::string value) override { internal_.title = std::move(value); }
  std::string body() const override { return internal_.text; }
  void SetBody(std::string value) override { internal_.text = std::move(value); }
  // There is no subtitle here: a set value is dropped, and reading gives none.
  std::optional<std::string> subtitle() const override { return std::nullopt; }
  void SetSubtitle(std::string) override {}
  // The group of the interface is the Android channel, so changing one changes the other.
  std::string Group() const override { return DeliveredChannel; }
  void SetGroup(std::string value) override { DeliveredChannel = std::move(value); }
  std::optional<int> BadgeNumber() const override;
  void SetBadgeNumber(std::optional<int> value) override;
  bool ShouldAutoCancel() const override { return internal_.shouldAutoCancel; }
  void SetShouldAutoCancel(bool value) override { internal_.shouldAutoCancel = value; }
  std::optional<DateTime> DeliveryTime() const override { return internal_.fireTime; }
  // Throws `std::invalid_argument` for none.
  void SetDeliveryTime(std::optional<DateTime> value) override;
  std::string SmallIcon() const override { return internal_.smallIcon; }
  void SetSmallIcon(std::string value) override { internal_.smallIcon = std::move(value); }
  std::string LargeIcon() const override { return internal_.largeIcon; }
  void SetLargeIcon(std::string value) override { internal_.largeIcon = std::move(value); }

  std::optional<Jorvane::Color> Color() const;
  void SetColor(std::optional<Jorvane::Color> value);

  const sdk::AndroidNotification& InternalNotification() const { return internal_; }
  // Tells that it was sent once; cancelling it later does not reset this.
  bool Scheduled() const { return scheduled_; }
  void OnScheduled() { scheduled_ = true; }

  // The channel that ScheduleNotification sends to; it starts empty unless CreateNotification or a
  // delivery sets it.
  std::string DeliveredChannel;

 private:
  sdk::AndroidNotification internal_;
  // Empty until the caller sets it or the first send assigns one; a later send then reuses it.
  std::optional<int> id_;
  bool scheduled_ = false;
};

// Keeps no list of its own: every schedule replaces the whole of the last one.
class AndroidNotificationsPlatform final : public IJVNotificationsPlatform, public Tracked {
 public:
  AndroidNotificationsPlatform();

  std::shared_ptr<IJVNotification> CreateNotification() override;
  void ScheduleNotification(IJVNotification* gameNotification) override;
  void CancelNotification(int notificationId) override;
  void DismissNotification(int notificationId) override;
  void CancelAllScheduledNotifications() override;
  void DismissAllDisplayedNotifications() override;
  // Schedules go to the SDK at once, so nothing is held back for this moment.
  void OnForeground() override {}
  void OnBackground() override {}

  // The channel of a new notification.
  std::string DefaultChannelId;
};

}  // namespace Jorvane
