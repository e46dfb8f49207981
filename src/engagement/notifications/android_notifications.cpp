/*
 * Carries the game's notifications to Android's notification center and back.
 * AndroidNotificationsPlatform creates a notification on the default channel, sends it through the
 * SDK and notes the id it gets; deliveries come in through the SDK's event and go out again as
 * NotificationReceived. The notification class converts between optional values and the SDK's own
 * fields.
 */
#include "engagement/notifications/android_notifications.h"

#include <stdexcept>

#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

// Stands for no badge in the SDK's number field; 0 is passed on as a real number.
constexpr int kNoBadge = -1;

sdk::AndroidNotificationCenter& Center() {
  return sdk::Get<sdk::AndroidNotificationCenter>();
}

}  // namespace

// The delivered id is kept, so the notification can be dismissed by it; Scheduled() starts out
// false here.
AndroidGameNotification::AndroidGameNotification(
    const sdk::AndroidNotificationIntentData& delivered)
    : DeliveredChannel(delivered.channel), internal_(delivered.notification), id_(delivered.id) {}

std::optional<int> AndroidGameNotification::BadgeNumber() const {
  return internal_.number == kNoBadge ? std::nullopt : std::optional(internal_.number);
}

void AndroidGameNotification::SetBadgeNumber(std::optional<int> value) {
  internal_.number = value.value_or(kNoBadge);
}

void AndroidGameNotification::SetDeliveryTime(std::optional<DateTime> value) {
  // No time cannot be stored here, so it is refused and the old time stays.
  if (!value) throw std::invalid_argument("value");
  internal_.fireTime = *value;
}

std::optional<Color> AndroidGameNotification::Color() const {
  return internal_.color ? Jorvane::Color::Parse(*internal_.color) : std::nullopt;
}

void AndroidGameNotification::SetColor(std::optional<Jorvane::Color> value) {
  internal_.color = value ? std::optional("#" + value->ToHexRgba()) : std::nullopt;
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform() {
  Center().OnNotificationReceived.Subscribe(*this, [this](const auto& delivered) {
    NotificationReceived.Raise(AndroidGameNotification(delivered));
  });
}

std::shared_ptr<IJVNotification> AndroidNotificationsPlatform::CreateNotification() {
  auto notification = std::make_shared<AndroidGameNotification>();
  notification->DeliveredChannel = DefaultChannelId;
  return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(IJVNotification* gameNotification) {
  if (!gameNotification) throw std::invalid_argument("gameNotification");
  // A notification made for another platform has no Android content to send, so it is refused.
  auto* notification = dynamic_cast<AndroidGameNotification*>(gameNotification);
  if (!notification) {
    throw std::logic_error(
        "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
  }

  const sdk::AndroidNotification& content = notification->InternalNotification();
  if (const std::optional<int> id = notification->id()) {
    Center().SendNotificationWithExplicitID(content, notification->DeliveredChannel, *id);
  } else {
    // The center picks the id, and storing it lets the caller cancel this notification later.
    notification->SetId(Center().SendNotification(content, notification->DeliveredChannel));
  }
  // Reached only when sending did not throw, so a failed send leaves the flag alone.
  notification->OnScheduled();
}

void AndroidNotificationsPlatform::CancelNotification(int notificationId) {
  Center().CancelScheduledNotification(notificationId);
}

void AndroidNotificationsPlatform::DismissNotification(int notificationId) {
  Center().CancelDisplayedNotification(notificationId);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
  Center().CancelAllScheduledNotifications();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
  Center().CancelAllDisplayedNotifications();
}

}  // namespace Jorvane
