/*
 * Gathers events from across the app, hands them to the console's pages, and settles whether this
 * device keeps the console. OnCreate has the developer list loaded once Firestore is ready, and
 * the result either opens the console or stops the listening. The manager sits on the canvas while
 * parent is a group below it, so hiding parent does not disable the manager, and the pages go on
 * collecting while closed. Show and Close drive the sheet, and OnUpdate hides the group
 * afterwards.
 */
#include "screens/debug/debug_manager.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/scenes/scene_controller.h"
#include "engagement/analytics/analytics_manager.h"
#include "engagement/firebase/dependencies_controller.h"
#include "engagement/firebase/firestore_controller.h"
#include "engagement/notifications/notification_scheduler.h"
#include "platform/formats/composite_format.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "platform/widgets/label.h"
#include "screens/debug/debug_analytics_tab.h"
#include "screens/debug/debug_general_info_tab.h"
#include "screens/debug/debug_log_tab.h"
#include "screens/debug/debug_notifications_tab.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/windows/showable_manager.h"
#include "ui/windows/tabbed_sheet.h"
#include "userdata/playfab/playfab_utils.h"
#include "userdata/user_data.h"

namespace Jorvane {
namespace {

// Anything but a list of texts is no list.
std::vector<std::string> DeviceIds(const Json& fields) {
  const auto ids = fields.find("device_ids");
  if (ids == fields.end() || !ids->is_array()) return {};
  // One entry that is not a string discards the whole list: an array of "a" and 5 gives no ids.
  // The check comes before get, which would throw on such an entry.
  if (!std::ranges::all_of(*ids, [](const Json& id) { return id.is_string(); })) return {};
  return ids->get<std::vector<std::string>>();
}

}  // namespace

bool DebugManager::IsDeveloperDevice() {
  return std::ranges::find(developerDevices, deviceUniqueIdentifier) != developerDevices.end();
}

bool DebugManager::IsDebugActive() {
  return Debug::IsDebugActive();
}

void DebugManager::OnCreate() {
  parent->SetActive(false);
  btnClose->onClick.Subscribe(*this, &DebugManager::Close);
  // This has to be set before the list is loaded, as IsDeveloperDevice looks for it in the list.
  deviceUniqueIdentifier = sdk::Get<sdk::Device>().Facts().uniqueIdentifier;
  // Its readiness is raised only once, and may have come before the console.
  JV_FirestoreController& firestore = JV_FirestoreController::instance();
  if (firestore.IsReady()) {
    LoadDevelopDevices();
  } else {
    // Subscribed directly and not through Listen, so Disable does not cancel the lookup.
    firestore.OnReadyToUse.Subscribe(*this, [this] { LoadDevelopDevices(); });
  }
}

template <typename... Args, typename Handler>
void DebugManager::Listen(Event<Args...>& event, Handler handler) {
  event.Subscribe(*this, std::move(handler));
  // Keeping the event under its base type lets Disable unsubscribe from sources with different
  // arguments. The pointers are not owned, so each event must outlive its entry here.
  sources_.push_back(&event);
}

void DebugManager::Enable() {
  // Dropping the old subscriptions first keeps a second Enable from delivering each event twice.
  Disable();
  Listen(JV_NotificationScheduler::OnNotificationsScheduled,
         [this](const auto& pending, const auto& reason) {
           OnNotificationsScheduled(pending, reason);
         });
  Listen(JV_AnalyticsManager::OnEventSentAction,
         [this](auto sdk, auto event, const auto& parameters) {
           HandleEventSent(sdk, event, parameters);
         });
  Listen(JV_AnalyticsManager::OnPropertySentAction,
         [this](auto sdk, auto property, const auto& value) {
           HandlePropertySent(sdk, property, value);
         });
  Listen(UserStatistics::OnPlayerSegmentChanged, [this](auto lifecycle, auto engagement) {
    HandlePlayerSegmentChanged(lifecycle, engagement);
  });
  Listen(PlayfabUtils::OnLoginSuccess, [this](const auto&) { OnLoginSuccess(); });
  Listen(Debug::OnLog, [this](const Log& log) { HandleLog(log); });
  Listen(JorvaneAdapter::OnRoundStartedEvent, [this] { OnRoundStarted(); });
  Listen(SceneController::OnSceneChanged,
         [this](GameScene oldScene, GameScene newScene) { OnSceneChanged(oldScene, newScene); });
}

void DebugManager::Disable() {
  // The list is emptied as it is taken, so a repeated call finds nothing to do.
  for (EventBase* source : std::exchange(sources_, {})) source->Unsubscribe(*this);
}

Task<> DebugManager::LoadDevelopDevices() {
  Debug::debugManagerPreload = false;
  try {
    const auto document = co_await JV_FirestoreController::instance()
                              .Collection(std::string(DEVICES_COLLECTION))
                              .Document(DEVELOPER_DEVICES)
                              .GetSnapshotAsync();
    // A missing document leaves the list as it was, which is empty at first; a document without a
    // usable field empties it.
    if (document.Exists()) developerDevices = DeviceIds(document.Fields());
    // Debug has to know this before it is asked for the debug mode below.
    Debug::IsDeveloperDevice = IsDeveloperDevice();
  } catch (const std::exception& error) {
    // Debug mode stays as the build decides, and the pages go on collecting.
    Debug::LogException(error, ExceptionSource::Unhandled);
    co_return;
  }
  if (IsDebugActive()) {
    DialogCanvasController::OnDebugEasterEggClicked();
  } else {
    Disable();
    parent->SetActive(false);
  }
}

Task<> DebugManager::GetFirebaseInstanceID() {
  try {
    Debug::Log("PWK InstanceID:" +
               co_await JV_FirebaseDependenciesController::GetFirebaseInstanceID());
  } catch (const std::exception& error) {
    // The console works without it.
    Debug::LogHandledException(error);
  }
}

void DebugManager::Show() {
  // The task is not awaited, so the console need not wait for the id. The flag is set whatever the
  // outcome: a failed request is not repeated by a later Show.
  if (!instanceIdRequested) GetFirebaseInstanceID();
  instanceIdRequested = true;
  parent->SetActive(true);
  // This has to raise shown or animatingShowing before the next OnUpdate, which would otherwise
  // hide the root again.
  overlayTabbedSheet->ShowAllTabs();
}

void DebugManager::Close() {
  overlayTabbedSheet->OnCloseClicked();
}

// However the sheet was closed, the root goes once the sheet has slid away.
void DebugManager::OnUpdate() {
  const OverlayTabbedSheetTemplate& sheet = *overlayTabbedSheet;
  if (parent->IsActive() && !sheet.shown() && !sheet.animatingShowing() &&
      !sheet.animatingHiding()) {
    parent->SetActive(false);
  }
}

void DebugManager::UpdateInfoTxt() {
  // HandlePlayerSegmentChanged calls back into this method, but it stores the segment first. The
  // stored text holds at least the bar between the two names, so the inner call skips this branch
  // and the recursion ends there.
  if (lastPlayerSegment.empty()) {
    try {
      const UserStatistics& stats = UserData::userStats();
      HandlePlayerSegmentChanged(stats.playerLifecycle(), stats.playerEngagement());
    } catch (const std::exception&) {
      // The segment shows once it is known.
    }
  }
  txtInfo->SetText(
      Label::Escape(CompositeFormat("SEG:[{0}]\n{1}", lastPlayerSegment, DebugRoundStatistics())));
}

std::string DebugRoundStatistics() {
  using enum UserGameStatisticType;
  UserStatistics& stats = UserData::userStats();
  const int days =
      RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_AI_WIN_RATIO_DAYS_RANGE, 0);
  // The pointer is null when the statistic is absent, and the ratio then prints as 0: with 10
  // rounds played, 4 won and levels 3 and 4, the line reads RP:10 |  RW:4 | R WR:0 | Last_AI:3 |
  // Curr_AI:4.
  const UserStatistic* ratio = stats.GetUserStatistic(RoundsWinningRatio);
  return CompositeFormat("RP:{0} |  RW:{1} | R WR:{2} | Last_AI:{3} | Curr_AI:{4}",
                         stats.GetStatValue(RoundsPlayed, 0), stats.GetStatValue(RoundsWon, 0),
                         ratio ? ratio->GetStatisticValueSinceXDays(days, 0) : 0,
                         stats.GetStatValue(LastAILevelCompleted, 2),
                         stats.GetStatValue(LastAILevelStarted, 2));
}

void DebugManager::HandlePlayerSegmentChanged(PWK_Lifecycle pLifecycle,
                                              PWK_Engagement pEngagement) {
  try {
    // Stored before the page and the info line are updated, so a failure in either keeps the new
    // segment.
    lastPlayerSegment = EnumName(pLifecycle) + " | " + EnumName(pEngagement);
    analyticsTab->HandlePlayerSegmentChanged(pLifecycle, pEngagement);
    UpdateInfoTxt();
  } catch (const std::exception&) {
    // A line for developers is not worth a failure.
  }
}

void DebugManager::HandleLog(const Log& log) {
  debugTab->HandleLog(log);
}

void DebugManager::HandleEventSent(JV_ExternalSdks externalSdk, JV_Analytics_Event evtType,
                                   const JV_Parameters& parameters) {
  analyticsTab->HandleEventSent(externalSdk, evtType, parameters);
}

void DebugManager::HandlePropertySent(JV_ExternalSdks externalSdk, JV_Analytics_Property property,
                                      const std::string& value) {
  analyticsTab->HandlePropertySent(externalSdk, property, value);
}

void DebugManager::OnLoginSuccess() {
  generalTab->UpdateIdsTxt();
}

void DebugManager::OnNotificationsScheduled(
    const std::vector<PendingNotification>& pendingNotifications,
    const std::string& reasonForApplying) {
  notificationsTab->OnNotificationsScheduled(pendingNotifications, reasonForApplying);
}

void DebugManager::OnSceneChanged(GameScene, GameScene newScene) {
  // A scene change empties the window stack, but the console stays open.
  if (overlayTabbedSheet->shown() || overlayTabbedSheet->animatingShowing()) {
    JV_ShowableManager::instance().PushWindow(*overlayTabbedSheet);
  }
  // Among scene changes, only an arrival at the main menu refreshes the info line. A failure to
  // read the statistics is logged and does not reach the source of the event.
  if (newScene != GameScene::MainMenu) return;
  try {
    UpdateInfoTxt();
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::JV);
  }
}

}  // namespace Jorvane
