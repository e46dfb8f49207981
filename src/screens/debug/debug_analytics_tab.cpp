/*
 * Logs the events and properties sent to the analytics SDKs and shows the player's segment. The
 * two senders format a line each and pass it to AddLine, which appends to the buffer whether or
 * not the page is open. The log text is redrawn only while the page is active, so OnActivate shows
 * the whole buffer to catch up.
 */
#include "screens/debug/debug_analytics_tab.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/engine/game_time.h"
#include "platform/formats/composite_format.h"
#include "screens/debug/debug_controls.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/kit/kit.h"
#include "userdata/user_data.h"

namespace Jorvane {

void DebugAnalyticsTab::OnCreate() {
  btnShowPersonnas->onClick.Subscribe(*this, &DebugAnalyticsTab::OnPersonnasClicked);
}

void DebugAnalyticsTab::OnActivate() {
  const UserStatistics& stats = UserData::userStats();
  // Read afresh on each opening, through the same handler that takes later changes.
  HandlePlayerSegmentChanged(stats.playerLifecycle(), stats.playerEngagement());
  isActive = true;
  txtLog->Show(sb);
}

void DebugAnalyticsTab::HandleEventSent(JV_ExternalSdks externalSdk, JV_Analytics_Event evtType,
                                        const JV_Parameters& parameters) {
  // Events and properties get different colours, which tells them apart in the shared log.
  AddLine(fmt::format("[{}]: to {}. Parameters: [{}]", EnumName(evtType), EnumName(externalSdk),
                      Common::ParametersToString(parameters)),
          "#F8BC04");
}

void DebugAnalyticsTab::HandlePropertySent(JV_ExternalSdks externalSdk,
                                           JV_Analytics_Property property,
                                           const std::string& parameter) {
  AddLine(fmt::format("[{}]: to {}. Parameters: [{}]", EnumName(property), EnumName(externalSdk),
                      parameter),
          "#8F24CE");
}

void DebugAnalyticsTab::HandlePlayerSegmentChanged(PWK_Lifecycle lifecycle,
                                                   PWK_Engagement engagement) {
  txtSegment->SetText(fmt::format("{} | {}", EnumName(lifecycle), EnumName(engagement)));
}

void DebugAnalyticsTab::OnPersonnasClicked() {
  std::vector<std::string> names;
  for (const JV_Analytics_Persona persona : UserData::userStats().personas) {
    names.push_back(EnumName(persona));
  }
  DialogCanvasController::RequestConfirmationPrompt(
      {.title = "Personnas",
       .text = fmt::format("{}", fmt::join(names, "\n")),
       .confOptions = ConfirmationOption::OK});
}

void DebugAnalyticsTab::AddLine(std::string_view line, std::string_view color) {
  // Unscaled time, so the stamps keep advancing when game time is slowed or paused.
  currentTime = static_cast<float>(Time::Unscaled());
  // The line is escaped because parameters may hold characters that would read as markup; the
  // colour tags are added around it and stay live. A time of 7.5 is written as "007.50".
  sb.Append(CompositeFormat("[{0:000.00}]: <color={1}>{2}: </color>", currentTime, color,
                            Label::Escape(line)));
  if (isActive) txtLog->Show(sb);
}

SceneObject& DebugAnalyticsTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = DebugPage(parent, "AnalyticsTab");
  auto& tab = root.Add<DebugAnalyticsTab>();
  tab.titleKey = "JV_Debug_Tab_Analytics";

  SceneObject& segment = Row(root, "Segment", Space::Small);
  tab.txtSegment = PlainText(segment, "Segment", Type::Heading.OneLine());
  Grow(tab.txtSegment->Object(), Axis::Horizontal);
  tab.btnShowPersonnas = DebugButton(segment, "Personnas", "JV_Debug_Personas");

  tab.txtLog = LogTextTemplate(root, "Traffic");
  return tab.Object();
}

}  // namespace Jorvane
