#pragma once

#include "platform/engine/task.h"
#include "ui/dialogs/confirmation_option.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

class Button;
class Label;

// The console's page of versions, screen measures and the player's ids, with tools for the
// Firebase instance id and AppsFlyer.
class DebugGeneralInfoTab : public OverlayTab {
 public:
  // Any failure stops the filling where it is.
  void OnActivate() override;

  // After each PlayFab login: the ids stay empty until the first one that the console sees.
  void UpdateIdsTxt();
  void OnLoginSuccess() { UpdateIdsTxt(); }
  // Copies the id, and offers it for sharing.
  Task<> OnShareFirebaseInstanceIDClicked();
  // Asks first.
  void OnSendEventsToAppsflyerClicked();
  void OnAppflyerConfirmation(ConfirmationOption conf);

  Ref<Label> txtMetrics;
  Ref<Label> txtVersions;
  Ref<Label> txtEngineMetrics;
  Ref<Label> txtIds;
  Ref<Button> btnShareFirebaseInstanceID;
  Ref<Button> btnSendEventsToAppsflyer;

 private:
  void OnCreate() override;
  void FillTexts();
};

SceneObject& DebugGeneralInfoTabTemplate(SceneObject& parent);

}  // namespace Jorvane
