#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log/log.h"
#include "core/scenes/game_scene.h"
#include "engagement/analytics/parameter.h"
#include "engagement/analytics/vocabulary.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/task.h"
#include "userdata/statistics/segments.h"

namespace Jorvane {

class Button;
class DebugAdsTab;
class DebugAnalyticsTab;
class DebugGeneralInfoTab;
class DebugLogTab;
class DebugNotificationsTab;
class EventBase;
class Label;
class OverlayTabbedSheetTemplate;
struct PendingNotification;

// The hidden developer console, and the judge of debug mode: on in a development build, and on a
// device that the Firestore document "devices/dev_devices" lists in its field "device_ids". The
// list is read once Firestore can be used; on a developer device the console then opens by itself,
// and later through the secret spot of the top bar. Elsewhere it stops listening once the list is
// read, so its pages hold what start-up logged, and the gesture opens nothing.
class DebugManager : public Component {
 public:
  static constexpr std::string_view DEVICES_COLLECTION = "devices";
  static constexpr std::string_view DEVELOPER_DEVICES = "dev_devices";

  static inline std::vector<std::string> developerDevices;
  // The engine's, from the creation of the console on.
  static inline std::string deviceUniqueIdentifier;

  // Letter case counts.
  static bool IsDeveloperDevice();
  static bool IsDebugActive();

  void Show();
  void Close();
  // Listening to the sources that feed the pages.
  void Enable();
  void Disable();

  Task<> LoadDevelopDevices();
  Task<> GetFirebaseInstanceID();

  // The segment, and the player's rounds and computer levels.
  void UpdateInfoTxt();
  void HandlePlayerSegmentChanged(PWK_Lifecycle pLifecycle, PWK_Engagement pEngagement);

  void HandleLog(const Log& log);
  void HandleEventSent(JV_ExternalSdks externalSdk, JV_Analytics_Event evtType,
                       const JV_Parameters& parameters);
  void HandlePropertySent(JV_ExternalSdks externalSdk, JV_Analytics_Property property,
                          const std::string& value);
  void OnLoginSuccess();
  void OnNotificationsScheduled(const std::vector<PendingNotification>& pendingNotifications,
                                const std::string& reasonForApplying);
  void OnSceneChanged(GameScene oldScene, GameScene newScene);
  void OnRoundStarted() { UpdateInfoTxt(); }

  Ref<OverlayTabbedSheetTemplate> overlayTabbedSheet;
  Ref<SceneObject> parent;
  Ref<Label> txtInfo;
  Ref<Button> btnClose;
  std::string lastPlayerSegment;
  Ref<DebugLogTab> debugTab;
  Ref<DebugAnalyticsTab> analyticsTab;
  Ref<DebugGeneralInfoTab> generalTab;
  Ref<DebugAdsTab> adsTab;
  Ref<DebugNotificationsTab> notificationsTab;
  bool instanceIdRequested = false;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnEnable() override { Enable(); }
  void OnDisable() override { Disable(); }

  template <typename... Args, typename Handler>
  void Listen(Event<Args...>& event, Handler handler);

  std::vector<EventBase*> sources_;
};

// The player's rounds and computer levels, on one line.
std::string DebugRoundStatistics();

// The console, closed, on a canvas of its own. For the dialog canvas.
SceneObject& DebugConsoleTemplate(SceneObject& parent);

}  // namespace Jorvane
