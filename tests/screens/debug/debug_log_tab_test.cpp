/*
 * Feeds a DebugLogTab with entries, directly through HandleLog or by way of the Debug functions,
 * and compares its stored entries with the text of its label. The stored entries are checked right
 * after a call, while frames are run before the label is read. The last test gives an empty
 * schedule to a DebugNotificationsTab instead.
 */
#include "screens/debug/debug_log_tab.h"

#include <gmock/gmock.h>

#include "core/log/debug.h"
#include "screens/debug/debug_notifications_tab.h"
#include "support/ui_fixture.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DebugLogTabTest : UiTest {
  DebugLogTabTest() : tab(Instantiate<DebugLogTab>(DebugLogTabTemplate, AddLayer())) {
    RunFrames();
    tab.OnActivate();
    RunFrames();
  }

  static Log Entry(float time, LogType type, std::string message, std::string category = "") {
    return {time, type, std::move(message), std::move(category), "JV_AdController"};
  }

  DebugLogTab& tab;
};

TEST_F(DebugLogTabTest, EachEntryShowsItsTimesAndTheColourOfItsType) {
  tab.HandleLog(Entry(1, LogType::Error, "[Error]: Lost"));
  tab.HandleLog(Entry(1.25f, LogType::Warning, "[Warning]: <b>Late</b>", "JV_INIT"));
  tab.HandleLog(Entry(125.5f, LogType::Log, "Idle"));
  // The first number is the time since the previous entry, the second the entry's own time: 1.25 -
  // 1 gives 0.25, and 125.5 - 1.25 gives 124.25. A category goes in brackets ahead of the class
  // name. Opening angle brackets of a message are stored escaped, so that they don't act as markup
  // inside the colour tags.
  EXPECT_THAT(
      tab.sb.entries(),
      ElementsAre("[1.00 : 01.000]: <color=#FF0000>JV_AdController : [Error]: Lost: </color>",
                  "[0.25 : 01.250]: <color=#F8BC04>[JV_INIT] JV_AdController : [Warning]: "
                  "<lt>b>Late<lt>/b>: </color>",
                  "[124.25 : 125.500]: <color=#FFFFFF>JV_AdController : Idle: </color>"));
  // Markup in a message is shown as it stands.
  RunFrames();
  EXPECT_THAT(tab.txtLog->ShownText(), HasSubstr("[Warning]: <b>Late</b>: "));
}

TEST_F(DebugLogTabTest, TheFilterShowsMatchingEntriesOfTheWholeLogAgain) {
  Debug::LogCustom("Round started", LogCategory::GAME);
  Debug::LogCustom("ROUND STARTED", LogCategory::JV_INIT);
  Debug::Log("game over");
  RunFrames();
  // Clearing empties the shown text but not the log that the filter searches, so a later change of
  // the filter brings the entries back.
  tab.OnClearLogClicked();
  RunFrames();
  EXPECT_EQ(tab.txtLog->ShownText(), "");

  // Letter case counts.
  tab.OnFilterValueChanged("Round st");
  EXPECT_THAT(tab.sb.entries(), ElementsAre(HasSubstr("[GAME]  : Round started")));
  tab.OnFilterValueChanged("");
  // A lower bound, since the log may hold more than the three lines written here.
  EXPECT_GE(tab.sb.entries().size(), 3);
  RunFrames();
  EXPECT_THAT(tab.txtLog->ShownText(), HasSubstr("game over"));
}

TEST_F(DebugLogTabTest, AnInactivePageOnlyCollectsUntilItIsShownInBlocks) {
  tab.OnDeactivate();
  for (int i = 0; i < 1000; ++i) tab.HandleLog(Entry(i, LogType::Log, fmt::format("line {}", i)));
  RunFrames();
  EXPECT_EQ(tab.txtLog->BlockCount(), 0);

  tab.OnActivate();
  RunFrames();
  EXPECT_EQ(tab.txtLog->BlockCount(), 16);
  tab.HandleLog(Entry(1000, LogType::Log, "the last"));
  RunFrames();
  // The added line joins an existing block, so the count stays at 16. Its first number is 1.00
  // because the entry before it has the time 999.
  EXPECT_EQ(tab.txtLog->BlockCount(), 16);
  EXPECT_THAT(tab.txtLog->ShownText(), testing::EndsWith("line 999: \n[1.00 : 1000.000]: "
                                                         "JV_AdController : the last: "));
}

TEST_F(DebugLogTabTest, AnEmptyScheduleIsShownAsCleared) {
  auto& page = Instantiate<DebugNotificationsTab>(DebugNotificationsTabTemplate, AddLayer());
  RunFrames();
  page.OnNotificationsScheduled({}, "Debug tab");
  EXPECT_EQ(page.sb.ToString(),
            "\n<color=\"green\">[Debug tab] Applying schedule for <b>Install</b>, on "
            "<b>Afternoon</b></color>\n<color=\"red\">CLEARED</color>");
}

}  // namespace
}  // namespace Jorvane
