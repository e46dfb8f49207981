/*
 * Collects log entries in a rich text buffer and shows them on the page. HandleLog formats and
 * appends an entry whether or not the page is open, but refreshes the label only while isActive;
 * OnActivate catches up with the rest. A filter change throws the buffer away and replays the log
 * kept by Debug through the same HandleLog, so live and replayed entries get the same format.
 */
#include "screens/debug/debug_log_tab.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include "core/log/debug.h"
#include "platform/formats/composite_format.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "screens/debug/debug_controls.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

// Longer than the five seconds after which a phone reports that an app is not responding.
constexpr auto kFrozenMainThread = std::chrono::seconds(8);

std::string_view ColorOf(LogType type) {
  switch (type) {
    case LogType::Error:
    case LogType::Exception:
      return "#FF0000";
    case LogType::Warning:
      return "#F8BC04";
    default:
      return "#FFFFFF";
  }
}

}  // namespace

void DebugLogTab::OnActivate() {
  isActive = true;
  txtLog->Show(sb);
}

void DebugLogTab::HandleLog(const Log& log) {
  const std::string message = log.FormattedMessage();
  // The search is case-sensitive and runs on the unescaped message; an empty filter lets
  // everything through.
  if (!filter.empty() && message.find(filter) == std::string::npos) return;
  // An entry at 14.25 after one at 12.5 begins with [1.75 : 14.250]. The message is escaped so
  // that its own angle brackets are not read as markup.
  sb.Append(CompositeFormat("[{0:0.00} : {1:00.000}]: <color={2}>{3}: </color>",
                            log.logTime - previousLogTime, log.logTime, ColorOf(log.Type),
                            Label::Escape(message)));
  if (isActive) txtLog->Show(sb);
  // Filtered entries return earlier, so the gap is counted from the last entry that passed.
  previousLogTime = log.logTime;
}

void DebugLogTab::OnFilterValueChanged(const std::string& value) {
  // Clearing also changes the buffer's generation, which makes LogText rebuild its blocks rather
  // than append to them.
  sb.Clear();
  filter = value;
  // The text is set once, and not for every entry of a long log.
  const bool active = std::exchange(isActive, false);
  for (const Log& log : Debug::Logs()) HandleLog(log);
  isActive = active;
  txtLog->Show(sb);
}

void DebugLogTab::OnClearLogClicked() {
  sb.Clear();
  txtLog->Show(sb);
}

void DebugLogTab::OnShareLogClicked() {
  sdk::Get<sdk::Device>().ShareFile("Logs", Debug::LogFile());
}

void DebugLogTab::OnExceptionTestClicked() {
  throw std::logic_error("Test error");
}

void DebugLogTab::OnCrashTestClicked() {
  Debug::LogCustomFatalException(std::runtime_error("Test crash"), ExceptionSource::JV,
                                 LogCategory::GAME, this);
}

void DebugLogTab::OnANRTestClicked() {
  std::this_thread::sleep_for(kFrozenMainThread);
}

SceneObject& DebugLogTabTemplate(SceneObject& parent) {
  using namespace kit;
  SceneObject& root = DebugPage(parent, "LogTab");
  auto& tab = root.Add<DebugLogTab>();
  tab.titleKey = "JV_Debug_Tab_Log";

  // A plain Row, as the filter field takes the spare width beside the buttons.
  SceneObject& tools = Row(root, "Tools", Space::Small);
  auto& filter = InputField(tools, "Filter", "JV_Debug_Filter");
  Grow(filter.Object(), Axis::Horizontal);
  filter.onValueChanged.Subscribe(tab, &DebugLogTab::OnFilterValueChanged);
  DebugButton(tools, "ClearLog", "JV_Debug_Clear", tab, &DebugLogTab::OnClearLogClicked);
  DebugButton(tools, "ShareLog", "JV_Debug_Share", tab, &DebugLogTab::OnShareLogClicked);

  SceneObject& tests = DebugToolRow(root, "Tests");
  DebugButton(tests, "ExceptionTest", "JV_Debug_ExceptionTest", tab,
              &DebugLogTab::OnExceptionTestClicked);
  DebugButton(tests, "CrashTest", "JV_Debug_CrashTest", tab, &DebugLogTab::OnCrashTestClicked);
  DebugButton(tests, "ANRTest", "JV_Debug_ANRTest", tab, &DebugLogTab::OnANRTestClicked);

  tab.txtLog = LogTextTemplate(root, "Log");
  return root;
}

}  // namespace Jorvane
