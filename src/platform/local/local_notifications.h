#pragma once

#include <map>
#include <memory>

#include "platform/local/backend.h"
#include "platform/sdk/android_notifications.h"

namespace Jorvane::local {

// Keeps the channels, what is scheduled and the tray as its state "notifications"; nothing is shown
// on the desktop. When the served "notifications.json" says {"openFromTray": true}, a launch counts
// as a tap on the newest notification in the tray.
class LocalNotifications final : public sdk::AndroidNotificationCenter, public Tracked {
 public:
  using Sent = sdk::AndroidNotificationIntentData;

  struct State {
    std::map<std::string, sdk::AndroidNotificationChannel> channels;
    std::vector<Sent> scheduled;  // both in the order of their fire times
    std::vector<Sent> tray;
    int lastId = 0;
    JV_RECORD(State, (channels), (scheduled), (tray), (lastId));
  };

  explicit LocalNotifications(std::shared_ptr<Backend> backend);

  const State& GetState() const { return state_; }

  void RegisterNotificationChannel(const sdk::AndroidNotificationChannel& channel) override;
  int SendNotification(const sdk::AndroidNotification& notification,
                       const std::string& channelId) override;
  void SendNotificationWithExplicitID(const sdk::AndroidNotification& notification,
                                      const std::string& channelId, int id) override;

  void CancelScheduledNotification(int id) override { Remove(state_.scheduled, id); }
  void CancelDisplayedNotification(int id) override { Remove(state_.tray, id); }
  void CancelAllScheduledNotifications() override { Clear(state_.scheduled); }
  void CancelAllDisplayedNotifications() override { Clear(state_.tray); }

  std::optional<Sent> GetLastNotificationIntent() const override { return openedBy_; }

 private:
  Task<> WatchTheClock();
  void DeliverDue();
  void OpenFromTray();
  void Remove(std::vector<Sent>& list, int id);
  void Clear(std::vector<Sent>& list);
  // A whole schedule is sent in one frame, and costs one write.
  Task<> SaveAtEndOfFrame();

  std::shared_ptr<Backend> backend_;
  State state_;
  std::optional<Sent> openedBy_;
  bool saving_ = false;
};

}  // namespace Jorvane::local
