#include "platform/local/local_notifications.h"

#include <algorithm>
#include <utility>

#include "platform/engine/game_time.h"
#include "platform/engine/waits.h"
#include "platform/sdk/service_error.h"

namespace Jorvane::local {
namespace {

constexpr std::string_view kService = "notifications";

struct Served {
  bool openFromTray = false;
  JV_RECORD(Served, (openFromTray));
};

DateTime FireTime(const LocalNotifications::Sent& sent) {
  return sent.notification.fireTime;
}

}  // namespace

LocalNotifications::LocalNotifications(std::shared_ptr<Backend> backend)
    : backend_(std::move(backend)), state_(backend_->LoadState<State>(kService)) {
  WatchTheClock();
}

void LocalNotifications::RegisterNotificationChannel(
    const sdk::AndroidNotificationChannel& channel) {
  state_.channels[channel.id] = channel;
  SaveAtEndOfFrame();
}

int LocalNotifications::SendNotification(const sdk::AndroidNotification& notification,
                                         const std::string& channelId) {
  SendNotificationWithExplicitID(notification, channelId, state_.lastId + 1);
  return state_.lastId;
}

void LocalNotifications::SendNotificationWithExplicitID(
    const sdk::AndroidNotification& notification, const std::string& channelId, int id) {
  if (!state_.channels.contains(channelId)) {
    throw sdk::ServiceError(fmt::format("There is no notification channel \"{}\"", channelId));
  }
  Remove(state_.scheduled, id);
  const auto later =
      std::ranges::upper_bound(state_.scheduled, notification.fireTime, {}, FireTime);
  state_.scheduled.insert(later, {id, channelId, notification});
  state_.lastId = std::max(state_.lastId, id);
  SaveAtEndOfFrame();
}

Task<> LocalNotifications::WatchTheClock() {
  // First, those that fell due while the app was not running.
  DeliverDue();
  OpenFromTray();
  for (;;) {
    co_await RealDelay(1);
    DeliverDue();
  }
}

void LocalNotifications::DeliverDue() {
  while (!state_.scheduled.empty() && FireTime(state_.scheduled.front()) <= Time::Now()) {
    const Sent due = state_.scheduled.front();
    Remove(state_.scheduled, due.id);
    Remove(state_.tray, due.id);
    state_.tray.push_back(due);
    OnNotificationReceived.Raise(due);
  }
}

void LocalNotifications::OpenFromTray() {
  if (state_.tray.empty()) return;
  if (!FromJsonText<Served>(backend_->Read("notifications.json").value_or("{}")).openFromTray)
    return;
  openedBy_ = state_.tray.back();
  if (openedBy_->notification.shouldAutoCancel) Remove(state_.tray, openedBy_->id);
}

void LocalNotifications::Remove(std::vector<Sent>& list, int id) {
  if (std::erase_if(list, [id](const Sent& sent) { return sent.id == id; }) > 0) SaveAtEndOfFrame();
}

void LocalNotifications::Clear(std::vector<Sent>& list) {
  if (!std::exchange(list, {}).empty()) SaveAtEndOfFrame();
}

Task<> LocalNotifications::SaveAtEndOfFrame() {
  if (std::exchange(saving_, true)) co_return;
  co_await EndOfFrame();
  saving_ = false;
  backend_->SaveState(kService, state_);
}

}  // namespace Jorvane::local
