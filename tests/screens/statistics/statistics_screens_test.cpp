/*
 * Checks the statistics sheet, the statistics tab, the achievement rows and the rules sheet
 * against values written straight into the user's statistics. Values are set first and the screen
 * is built afterwards, as the rows are compared with what was stored when they were made. Rows are
 * looked up across the whole world, so a test that builds a screen more than once destroys the
 * earlier one.
 */
#include <gmock/gmock.h>

#include "core/log/debug.h"
#include "core/settings/game_settings.h"
#include "screens/dialog_canvas_fixture.h"
#include "screens/rules/card.h"
#include "screens/statistics/achievement_row.h"
#include "screens/statistics/bottom_sheet_statistics.h"
#include "screens/statistics/statistics_tab.h"
#include "ui/kit/kit.h"

namespace Jorvane {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum UserGameStatisticType;

class StatisticsScreens : public DialogCanvasFixture {
 protected:
  // The German locale is what the checks for "Statistik" and "Siegquote" rely on.
  StatisticsScreens() : DialogCanvasFixture({.locale = "de-DE"}) {}

  // Gives the stored statistic itself, so assigning to its value changes the user data.
  static UserStatistic& Stat(UserGameStatisticType type) {
    return *UserData::userStats().GetUserStatistic(type);
  }
  static std::vector<StatisticRow*> Rows() {
    return SceneObject::World().GetAllInChildren<StatisticRow>();
  }
  // A row's object bears the name of its statistic. "(none)" tells a missing row from one whose
  // value is blank.
  static std::string ValueOf(std::string_view name) {
    for (StatisticRow* row : Rows()) {
      if (row->Object().Name() == name) return row->txtValue->Text();
    }
    return "(none)";
  }
};

TEST_F(StatisticsScreens, TheSheetShowsTheChosenStatisticsWithTheirSuffixes) {
  Stat(RoundsWon).value = 12;
  Stat(RoundsWinningRatio).value = 45;
  DialogCanvasController::RequestStatisticsDialog();
  Settle();

  const auto& shown = JV_GameSettings::Get().statsToShow;
  ASSERT_THAT(Rows(), SizeIs(shown.size()));
  // Counted, and never recorded: 0. A ratio never recorded: blank, without its suffix.
  EXPECT_EQ(ValueOf("GamesWon"), "0");
  EXPECT_EQ(ValueOf("WinningRatio"), "");
  EXPECT_EQ(ValueOf("RoundsWon"), "12");
  EXPECT_EQ(ValueOf("RoundsWinningRatio"), "45%");
  EXPECT_THAT(drive::VisibleTexts(), testing::IsSupersetOf({"Statistik", "Siegquote"}));
  // Rows are striped: even indices have a clear background, odd ones an alpha of 50 / 255.
  EXPECT_EQ(Rows()[0]->backImage->GetColor().a, 0);
  EXPECT_FLOAT_EQ(Rows()[1]->backImage->GetColor().a, 50.f / 255);
}

TEST_F(StatisticsScreens, InDebugModeEveryOtherStatisticFollowsInGrey) {
  // The flag is shared by the whole process, so it is set before the dialog is requested and put
  // back at the end.
  Debug::isDebugBuild = true;
  DialogCanvasController::RequestStatisticsDialog();
  Settle();
  const std::size_t shown = JV_GameSettings::Get().statsToShow.size();
  const std::vector<StatisticRow*> rows = Rows();
  ASSERT_THAT(rows, SizeIs(EnumValues<UserGameStatisticType>().size()));
  // Index `shown` is the first row after the chosen statistics, hence the first grey one. The
  // striping runs on across that border, so its background depends on whether `shown` is even.
  EXPECT_EQ(rows[shown]->localizedName->Object().Require<Label>().GetColor(), Color::Hex(0x8A8A8A));
  EXPECT_NE(rows[0]->localizedName->Object().Require<Label>().GetColor(), Color::Hex(0x8A8A8A));
  EXPECT_EQ(rows[shown]->backImage->GetColor().a, shown % 2 == 0 ? 0 : 50.f / 255);
  Debug::isDebugBuild = false;
}

TEST_F(StatisticsScreens, TheTabShowsTheScoreAndTimeOnlyOnceThereAreAny) {
  // Builds a fresh tab, reads its list after OnSheetStart and its rows after OnShow. The tab is
  // then destroyed and a frame run, or ValueOf could find the old row on the second call.
  const auto names = [&] {
    auto& tab = Instantiate<StatisticsTab>(StatisticsTabTemplate, AddLayer());
    tab.OnSheetStart();
    std::vector<std::string> shown;
    for (UserGameStatisticType type : tab.statsToShow) shown.push_back(EnumName(type));
    tab.OnShow();
    auto answer = std::pair(shown, ValueOf("WinningRatio"));
    tab.Object().Destroy();
    RunFrames();
    return answer;
  };
  // Here a ratio never recorded keeps its suffix, unlike in the sheet, where it is blank.
  EXPECT_THAT(names(), testing::Pair(ElementsAre("GamesPlayed", "GamesPlayedVsRobot", "GamesWon",
                                                 "WinningRatio", "GemsWon", "GemsSpent"),
                                     "%"));
  Stat(Score).value = 120;
  Stat(Duration).value = 300;
  Stat(WinningRatio).value = 45;
  const auto [shown, ratio] = names();
  // The six from before, plus the score and the time.
  EXPECT_THAT(shown, SizeIs(8));
  EXPECT_EQ(ratio, "45%");
}

TEST_F(StatisticsScreens, AnAchievementRowTellsTheProgressAndTheAward) {
  // With a threshold of 10, a value of 7 gives 70%. A value of 12 gives 120%, since the percentage
  // is not capped, while the progress text turns to "Completed" and the bar is hidden. An award of
  // 0 leaves its text empty.
  const struct {
    int value, award;
    const char *progress, *percent, *awardText;
  } cases[] = {{7, 5, "7 / 10", "70%", "Award: 5 Gems"},
               {12, 5, "Completed", "120%", "Award: 10 Gems"},
               {7, 0, "7 / 10", "70%", ""}};
  for (const auto& c : cases) {
    Stat(GamesWon).value = c.value;
    const JV_Achievement goal{.nameKey = "Winner",
                              .matchingStatistic = GamesWon,
                              .threshold = 10,
                              .awardAmount = c.award};
    auto& row = Instantiate<AchievementRow>(AchievementRowTemplate, AddLayer());
    row.Init(goal);
    EXPECT_EQ(row.txtProgress->Text(), c.progress);
    EXPECT_EQ(row.txtProgressPerc->Text(), c.percent);
    EXPECT_EQ(row.txtGemsAwarded->Text(), c.awardText);
    EXPECT_EQ(row.imgProgress->Object().IsActive(), c.value < 10);
    row.Object().Destroy();
  }
}

TEST_F(StatisticsScreens, TheRulesSheetHasACardForEachTopicAndACardGrowsAndShrinksBack) {
  DialogCanvasController::RequestRulesDialog();
  Settle();
  const std::vector<JV_Card*> cards = SceneObject::World().GetAllInChildren<JV_Card>();
  ASSERT_THAT(cards, SizeIs(JV_GameSettings::Get().gameRules.size()));
  EXPECT_THAT(drive::VisibleTexts(), testing::Contains("Du und dein Partner"));

  LayoutRect& rect = cards[0]->Object().Rect();
  const float closed = rect.Height();
  // The second round starts from a card that has shrunk back, so a height that crept up with each
  // use would fail the exact comparison.
  for (int i = 0; i < 2; ++i) {
    cards[0]->OnExpandClicked();
    Settle();
    EXPECT_GT(rect.Height(), closed);
    cards[0]->OnExpandClicked();
    Settle();
    EXPECT_EQ(rect.Height(), closed);
  }
}

}  // namespace
}  // namespace Jorvane
