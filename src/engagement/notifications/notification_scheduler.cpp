/*
 * Builds platform notifications from pool entries and replaces what is scheduled on the device.
 * Construction creates the platform and registers a generic channel, so the other methods can rely
 * on platform_ being set. A caller converts each entry together with its delivery time, then hands
 * over the whole list, which is scheduled after the old one has been cleared. Notifications are
 * held by shared pointer, so the id given at scheduling is also seen by listeners that receive the
 * list.
 */
#include "engagement/notifications/notification_scheduler.h"

#include <stdexcept>

#include "engagement/analytics/analytics_manager.h"
#include "engagement/notifications/android_notifications.h"
#include "engagement/notifications/notification_controller.h"
#include "platform/engine/waits.h"
#include "platform/formats/composite_format.h"
#include "platform/sdk/registry.h"

namespace Jorvane {
namespace {

sdk::AndroidNotificationChannel ToAndroid(const JV_NotificationChannel& channel) {
  sdk::AndroidNotificationChannel android{
      .id = channel.Id,
      .name = channel.Name,
      .description = channel.Description,
      .importance = static_cast<int>(channel.Style),
      .canBypassDnd = channel.HighPriority,
      .canShowBadge = channel.ShowsBadge,
      .enableLights = channel.ShowLights,
      .enableVibration = channel.Vibrates,
      .lockScreenVisibility = static_cast<int>(channel.Privacy)};
  // Without a pattern the platform's field stays unset, which is not the same as an empty pattern.
  if (const auto& pattern = channel.VibrationPattern) {
    android.vibrationPattern.emplace(pattern->begin(), pattern->end());
  }
  return android;
}

}  // namespace

JV_NotificationChannel::JV_NotificationChannel(std::string id, std::string name,
                                               std::string description)
    : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}

JV_NotificationChannel::JV_NotificationChannel(
    std::string id, std::string name, std::string description, bool showsBadge, bool showLights,
    bool vibrates, bool highPriority, NotificationStyle style, PrivacyMode privacy,
    const std::optional<std::vector<std::int64_t>>& vibrationPattern)
    : JV_NotificationChannel(std::move(id), std::move(name), std::move(description)) {
  ShowsBadge = showsBadge;
  ShowLights = showLights;
  Vibrates = vibrates;
  HighPriority = highPriority;
  Style = style;
  Privacy = privacy;
  if (vibrationPattern) {
    // Created before the loop, so that a pattern given with no steps is kept as present but empty.
    VibrationPattern.emplace();
    for (const std::int64_t step : *vibrationPattern) {
      VibrationPattern->push_back(static_cast<int>(step));
    }
  }
}

PendingNotification::PendingNotification(std::shared_ptr<IJVNotification> notification)
    : Notification(std::move(notification)) {
  // Tests the member, because the parameter of nearly the same name has been moved from and is
  // null by now.
  if (!Notification) throw std::invalid_argument("notification");
}

JV_NotificationScheduler::JV_NotificationScheduler(bool createChannels)
    : createChannels_(createChannels) {
  Initialize({{"Default", "Default", "Generic notifications"}});
  // Not awaited: the constructor returns while this may still be waiting for analytics.
  CheckAppOpenedThroughNotification();
}

// Defined here, where AndroidNotificationsPlatform is a complete type. The header only declares
// it, and unique_ptr cannot delete an incomplete type.
JV_NotificationScheduler::~JV_NotificationScheduler() = default;

void JV_NotificationScheduler::Initialize(const std::vector<JV_NotificationChannel>& channels) {
  if (platform_) throw std::logic_error("NotificationsController already initialized.");
  // A set platform_ is what marks the scheduler as initialized. It has to exist before the
  // channels are registered, since registration writes the default channel's id into it.
  platform_ = std::make_unique<AndroidNotificationsPlatform>();
  RegisterNotificationChannels(channels);
  Log("Scheduler Initialized");
}

void JV_NotificationScheduler::RegisterNotificationChannels(
    const std::vector<JV_NotificationChannel>& channels) {
  // A later call with channels moves the default to the first of its own; an empty list leaves the
  // default as it was.
  if (!channels.empty()) platform_->DefaultChannelId = channels.front().Id;
  for (const JV_NotificationChannel& channel : channels) {
    sdk::Get<sdk::AndroidNotificationCenter>().RegisterNotificationChannel(ToAndroid(channel));
  }
}

std::optional<PendingNotification> JV_NotificationScheduler::ConvertToPendingNotification(
    const JV_NotificationRemote& entry, Color color, DateTime deliveryTime,
    std::string_view smallIcon, std::string_view largeIcon) const {
  const std::shared_ptr<IJVNotification> notification = platform_->CreateNotification();
  if (!notification) return std::nullopt;

  notification->SetTitle(entry.title);
  notification->SetSubtitle(entry.subtitle);
  notification->SetBody(entry.body);
  notification->SetDeliveryTime(deliveryTime);
  notification->SetSmallIcon(entry.smallIcon.empty() ? std::string(smallIcon) : entry.smallIcon);
  notification->SetLargeIcon(entry.largeIcon.empty() ? std::string(largeIcon) : entry.largeIcon);
  // Colour and channel are set through the Android type only, so a notification of another type
  // goes on without them.
  if (auto* android = dynamic_cast<AndroidGameNotification*>(notification.get())) {
    // A colour that does not parse and one that is clear both end as kClear, and so both give way
    // to the caller's colour.
    const Color own = Color::Parse(entry.colorHex).value_or(kClear);
    android->SetColor(own == kClear ? color : own);
    if (createChannels_) android->DeliveredChannel = entry.categoryName;
  }
  return PendingNotification(notification);
}

void JV_NotificationScheduler::ScheduleNotifications(
    const std::vector<PendingNotification>& pendingNotifications,
    const std::string& reasonForApplying) {
  // Listeners hear twice for one call: first an empty list from the cancelling, then the new list
  // below. With nothing pending, the second is empty too.
  CancelAllNotifications(reasonForApplying);
  for (const PendingNotification& pending : pendingNotifications) {
    IJVNotification& notification = *pending.Notification;
    // The id is read only after this call, which assigns it; before that it may be empty, and the
    // log line dereferences it. The delivery time is dereferenced as well, so it must have been
    // set already, as ConvertToPendingNotification does.
    platform_->ScheduleNotification(&notification);
    Log(CompositeFormat("Notification {0} with title {1} Scheduled at {2}", *notification.id(),
                        notification.title(), *notification.DeliveryTime()));
  }
  OnNotificationsScheduled.Raise(pendingNotifications, reasonForApplying);
}

void JV_NotificationScheduler::CancelAllNotifications(const std::string& reasonForApplying) {
  platform_->DismissAllDisplayedNotifications();
  platform_->CancelAllScheduledNotifications();
  Log("Displayed and Scheduled Notifications cleared");
  OnNotificationsScheduled.Raise({}, reasonForApplying);
}

void JV_NotificationScheduler::OnApplicationFocus(bool hasFocus) {
  inForeground_ = hasFocus;
  if (hasFocus) {
    platform_->OnForeground();
  } else {
    platform_->OnBackground();
  }
}

// Ends at once when no notification opened the app. Otherwise it waits for analytics to be
// initialized before reporting. After the wait it uses only a local reference and the static Log,
// and reads no member of the scheduler.
Task<> JV_NotificationScheduler::CheckAppOpenedThroughNotification() {
  if (!sdk::Get<sdk::AndroidNotificationCenter>().GetLastNotificationIntent()) co_return;
  Log("App opened through notification. Waiting for analytics manager to initialize");
  auto& analytics = JV_AnalyticsManager::instance();
  co_await WaitUntil([&] { return analytics.IsInitialized(); });
  analytics.OnAppOpenedThroughNotification();
}

// Goes through the controller's instance, so the scheduler's lines are logged as the controller's.
void JV_NotificationScheduler::Log(std::string_view text) {
  JV_NotificationController::instance().Log(text);
}

}  // namespace Jorvane
