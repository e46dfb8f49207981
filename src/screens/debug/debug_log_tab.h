#pragma once

#include <string>

#include "core/log/log.h"
#include "screens/debug/log_text.h"
#include "ui/windows/tabbed_sheet.h"

namespace Jorvane {

// The console's page of the app's log: every entry since the console began to listen, coloured by
// its type, each with the time since the one before it and since logging began.
class DebugLogTab : public OverlayTab {
 public:
  void OnActivate() override;
  void OnDeactivate() override { isActive = false; }

  void HandleLog(const Log& log);
  // Shows again, from the whole log, the entries whose formatted message contains `value`.
  void OnFilterValueChanged(const std::string& value);
  // Empties the page only: a change of the filter brings the entries back.
  void OnClearLogClicked();
  // Offers this run's log file.
  void OnShareLogClicked();
  void OnExportLogClicked() { OnShareLogClicked(); }

  // Tools for trying out the crash reporting: an exception out of a click handler, a fatal crash,
  // and a main thread that stops answering.
  void OnExceptionTestClicked();
  void OnCrashTestClicked();
  void OnANRTestClicked();

  Ref<LogText> txtLog;
  RichLogBuffer sb;
  float previousLogTime = 0;
  bool isActive = false;
  std::string filter;
};

SceneObject& DebugLogTabTemplate(SceneObject& parent);

}  // namespace Jorvane
