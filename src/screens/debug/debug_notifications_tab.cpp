/*
 * Keeps a running record of applied notification schedules as rich text. Each report appends a
 * heading and then one line per pending notification; the text stays in the buffer while the page
 * is hidden and is shown on activation. Clearing empties this record alone and leaves the schedule
 * as it is.
 */
#include "screens/debug/debug_notifications_tab.h"

#include "engagement/notifications/notification_controller.h"
#include "platform/formats/composite_format.h"
#include "screens/debug/debug_controls.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {

void DebugNotificationsTab::OnNotificationsScheduled(
    const std::vector<PendingNotification>& pendingNotifications,
    const std::string& reasonForApplying) {
  sb.Append(CompositeFormat(
      "<color=\"green\">[{0}] Applying schedule for <b>{1}</b>, on <b>{2}</b></color>",
      Label::Escape(reasonForApplying), UserData::userStats().playerLifecycle(),
      JV_NotificationController::currentNotificationPreference()));
  // An empty schedule gets this line in place of the notification lines, since the loop below then
  // has nothing to print.
  if (pendingNotifications.empty()) {
    sb.Append("<color=\"red\">CLEARED</color>");
  }
  for (const PendingNotification& pending : pendingNotifications) {
    const IJVNotification& notification = *pending.Notification;
    const auto when = notification.DeliveryTime();
    const auto id = notification.id();
    // With delivery on 5 March at 18:30, title Play, body Your turn, and neither subtitle nor id,
    // the line reads [05/03 18:30]: Play: [], Your turn || and ends there. A missing time leaves
    // the first brackets empty.
    sb.Append(CompositeFormat("[{0}]: <b>{1}:</b> [{2}], {3} || {4}",
                              when ? CompositeFormat("{0:dd/MM HH:mm}", *when) : "",
                              Label::Escape(notification.title()),
                              Label::Escape(notification.subtitle().value_or("")),
                              Label::Escape(notification.body()), id ? std::to_string(*id) : ""));
  }
  if (Object().IsActiveInScene()) txt->Show(sb);
}

void DebugNotificationsTab::OnClearLogClicked() {
  sb.Clear();
  txt->Show(sb);
}

void DebugNotificationsTab::OnApplyScheduleClicked() {
  JV_NotificationController::instance().ApplySchedule("Debug tab", false);
}

SceneObject& DebugNotificationsTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = DebugPage(parent, "NotificationsTab");
  auto& tab = root.Add<DebugNotificationsTab>();
  tab.titleKey = "JV_Debug_Tab_Notifications";

  SceneObject& tools = DebugToolRow(root, "Tools");
  DebugButton(tools, "ApplySchedule", "JV_Debug_ApplySchedule", tab,
              &DebugNotificationsTab::OnApplyScheduleClicked);
  DebugButton(tools, "ClearSchedules", "JV_Debug_Clear", tab,
              &DebugNotificationsTab::OnClearLogClicked);
  tab.txt = LogTextTemplate(root, "Schedules");
  return root;
}

}  // namespace Jorvane
