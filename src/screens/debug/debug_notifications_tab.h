#pragma once

#include <string>
#include <vector>

#include "engagement/notifications/notification_scheduler.h"
#include "screens/debug/log_text.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

// The console's page of the reminders: each schedule as it is applied, with its reason.
class DebugNotificationsTab : public OverlayTab {
 public:
  void OnActivate() override { txt->Show(sb); }
  void OnNotificationsScheduled(const std::vector<PendingNotification>& pendingNotifications,
                                const std::string& reasonForApplying);
  void OnClearLogClicked();
  // Applies the schedule again, if something has changed since the last time.
  void OnApplyScheduleClicked();

  Ref<LogText> txt;
  RichLogBuffer sb;
};

SceneObject& DebugNotificationsTabTemplate(SceneObject& parent);

}  // namespace Jorvane
