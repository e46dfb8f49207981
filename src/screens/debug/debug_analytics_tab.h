#pragma once

#include <string>

#include "engagement/analytics/parameter.h"
#include "engagement/analytics/vocabulary.h"
#include "screens/debug/log_text.h"
#include "ui/windows/tabbed_sheet.h"
#include "userdata/statistics/segments.h"

namespace Jorvane {

class Button;
class Label;

// The console's page of what goes to the analytics SDKs, an SDK at a time, and the player's
// segment.
class DebugAnalyticsTab : public OverlayTab {
 public:
  void OnActivate() override;
  void OnDeactivate() override { isActive = false; }

  void HandleEventSent(JV_ExternalSdks externalSdk, JV_Analytics_Event evtType,
                       const JV_Parameters& parameters);
  void HandlePropertySent(JV_ExternalSdks externalSdk, JV_Analytics_Property property,
                          const std::string& parameter);
  void HandlePlayerSegmentChanged(PWK_Lifecycle lifecycle, PWK_Engagement engagement);
  // Names the player's personas in a dialog.
  void OnPersonnasClicked();

  Ref<LogText> txtLog;
  Ref<Label> txtSegment;
  Ref<Button> btnShowPersonnas;
  RichLogBuffer sb;
  float currentTime = 0;
  bool isActive = false;

 private:
  void OnCreate() override;
  void AddLine(std::string_view line, std::string_view color);
};

SceneObject& DebugAnalyticsTabTemplate(SceneObject& parent);

}  // namespace Jorvane
