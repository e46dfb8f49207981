/*
 * Opens the score sheets, the trick history and the restart sheet on a running table and checks
 * what their cells, arrows and buttons show as time passes. The score sheet reveals its numbers in
 * steps, so tests let a measured time run between two readings. Line reads both teams' cells of
 * one row, and ArrowsInk tells by colour which way there is another round. Tests that need known
 * numbers rewrite the saved scores and reopen the game; the others compare with the live
 * calculator.
 */
#include <gmock/gmock.h>

#include "game/sheets/end_round_sheet.h"
#include "game/sheets/score_bar.h"
#include "game/sheets/score_line.h"
#include "game/table/ui_manager.h"
#include "platform/widgets/image.h"
#include "platform/widgets/label.h"
#include "support/table_fixture.h"
#include "ui/kit/style.h"

namespace Spades {
namespace {

using namespace Jorvane;
using Sheet = UIAnalyticScorePopUp;
using Cells = std::pair<std::string, std::string>;

class TableSheetsTest : public TableTest {
 protected:
  TableSheetsTest() { Press("Play"); }

  static Cells Line(const JV_AbstractShowable& window, Sheet::Line line) {
    const UIScoreLine& view = *dynamic_cast<const Sheet&>(window).linesPool[line];
    return {view.playerScore->ShownText(), view.botScore->ShownText()};
  }

  // Whether each arrow is in the sheet's colour, which says that it leads to another round.
  static std::pair<bool, bool> ArrowsInk(const JV_AbstractShowable& window) {
    const auto& sheet = dynamic_cast<const Sheet&>(window);
    const auto primary = [](const Ref<Button>& arrow) {
      return arrow->Object().Find("Icon")->Require<Image>().GetColor() ==
             kit::Ink::Primary.Resolve();
    };
    return {primary(sheet.leftArrowBtn), primary(sheet.rightArrowBtn)};
  }

  // Continues on the sheet of a second round, in which a Nil failed and the opponents made their
  // contract exactly.
  void OpenSecondRoundsSheet() {
    player.FinishRound();
    Reopen([](CurrentGameState& saved) {
      ScoreCalculator& score = saved.scoreCalculator;
      // The round just played has a result that depends on the cards, so it is replaced by two
      // with known tricks.
      score.DeleteCurrentScore();
      // In round one 7 bid and taken is 70, against 5 bid and 6 taken, 51. In round two the Nil
      // that took four tricks costs 100 and the partner's 3 against seven tricks earns 34, so -66
      // and a total of 4; the opponents make 6 exactly, 60 and 111.
      for (auto [bid, opponentsBid] : {std::pair(4, 2), std::pair(0, 3)}) {
        score.ScoreRound(std::vector<Seat>{{.bid = bid, .currentBidsWon = 4},
                                           {.bid = opponentsBid, .currentBidsWon = 3},
                                           {.bid = 3, .currentBidsWon = 3},
                                           {.bid = 3, .currentBidsWon = 3}});
      }
    });
    // Stopping as the sheet starts to show gives the tests a fixed moment to count from.
    // Game::Manager is tested first because there may be no game yet.
    RunUntil(
        [] { return Game::Manager && game().uiManager->endRoundScorePopUp->animatingShowing(); });
  }
};

// The first round's points and totals were 70 and 51: the opponents' cells go from 51 to this
// round's 60 and 111 at their pop.
TEST_F(TableSheetsTest, TheRoundsPointsAreRevealedOneTeamAtATimeAndCanBePagedThrough) {
  OpenSecondRoundsSheet();
  const JV_AbstractShowable& sheet = *game().uiManager->endRoundScorePopUp;
  EXPECT_EQ(Line(sheet, Sheet::Points), Cells("", "51"));
  EXPECT_EQ(Line(sheet, Sheet::Total), Cells("", "51"));
  // One pop falls in each 0.6 seconds, first the player's team, then the opponents.
  RunFor(0.6);
  EXPECT_EQ(Line(sheet, Sheet::Points), Cells("-66", "51"));
  EXPECT_EQ(Line(sheet, Sheet::Total), Cells("4", "51"));
  RunFor(0.6);
  EXPECT_EQ(Line(sheet, Sheet::Points), Cells("-66", "60"));
  EXPECT_EQ(Line(sheet, Sheet::Total), Cells("4", "111"));
  EXPECT_EQ(Line(sheet, Sheet::Tricks), Cells("7/3", "6/6"));
  EXPECT_EQ(Line(sheet, Sheet::NilPoints), Cells("-100", "0"));
  EXPECT_EQ(Line(sheet, Sheet::TotalBags), Cells("4", "1"));
  EXPECT_TRUE(Shows("(-100)"));
  EXPECT_FALSE(CanTap("NextPage"));
  // The older round lies to the left, so just the left arrow is coloured until the sheet is paged
  // back.
  EXPECT_EQ(ArrowsInk(sheet), std::pair(true, false));

  EXPECT_FALSE(Shows("Nil points"));
  Press("ShowDetails");
  Press("PreviousPage");
  EXPECT_TRUE(Shows("Nil points"));
  EXPECT_TRUE(Shows("Round 1"));
  EXPECT_EQ(Line(sheet, Sheet::Total), Cells("70", "51"));
  EXPECT_FALSE(Shows("(-100)"));
  EXPECT_FALSE(CanTap("PreviousPage"));
  EXPECT_EQ(ArrowsInk(sheet), std::pair(false, true));
}

TEST_F(TableSheetsTest, WithOneRoundNeitherArrowLooksLikeItLeadsAnywhere) {
  player.FinishRound();
  EXPECT_FALSE(CanTap("PreviousPage"));
  EXPECT_FALSE(CanTap("NextPage"));
  EXPECT_EQ(ArrowsInk(*game().uiManager->endRoundScorePopUp), std::pair(false, false));

  Tap("NextRound");
  player.PlayUntil(Prompt::Card);
  Press("ScoreSheet");
  RunFor(1);
  EXPECT_EQ(ArrowsInk(*game().uiManager->gameScorePopUp), std::pair(false, false));
}

// In the first round the sheet's cells have no round before to show, and start empty.
TEST_F(TableSheetsTest, TheScoreBarWaitsForTheSheet) {
  player.PlayCards(12);
  // The last card is answered apart, so that the run stops as soon as the sheet can be tapped,
  // before the opponents' pop.
  player.Answer(Prompt::Card);
  RunUntilReachable({"NextRound"}, 60);
  const Label& theirs = *game().uiManager->scoreBar->team2Score;
  const JV_AbstractShowable& sheet = *game().uiManager->endRoundScorePopUp;
  EXPECT_EQ(theirs.ShownText(), "0");
  EXPECT_EQ(Line(sheet, Sheet::Total).second, "");
  RunFor(1.2);
  const std::string total = std::to_string(game().scoreCalculator.teams[1].OverallPoints());
  EXPECT_EQ(theirs.ShownText(), total);
  EXPECT_EQ(Line(sheet, Sheet::Total).second, total);
}

TEST_F(TableSheetsTest, ASheetThatIsLeavingTakesNoSecondAnswer) {
  player.FinishRound();
  const int gems = Gems();
  // The point is taken while the sheet still stands, so the second tap lands on a place and needs
  // no button that can still be found.
  const Vec2 restart = drive::TapPointOf("RestartRound");
  Tap("NextRound");
  Tap(restart);
  player.WaitForPrompt();
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(game().scoreCalculator.currentRound, 1);
}

TEST_F(TableSheetsTest, TheTablesSheetShowsZerosBeforeTheFirstScore) {
  player.PlayUntil(Prompt::Card);
  Press("ScoreSheet");
  RunFor(1);
  EXPECT_TRUE(Shows("Playing to 500"));
  EXPECT_EQ(Line(*game().uiManager->gameScorePopUp, Sheet::Tricks), Cells("0", "0"));
  Tap("Close");
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Card);
}

TEST_F(TableSheetsTest, TheHistoryOpensOnTheNewestTrickWithLaterCardsOnTop) {
  player.PlayCards(3);
  Press("TrickHistory");
  for (int page = 3; page >= 1; --page) {
    RunFor(0.5);
    EXPECT_TRUE(Shows(fmt::format("{}/3", page)));
    EXPECT_EQ(CanTap("NextPage"), page < 3);

    std::vector<std::string> shown;
    for (const drive::UiNode& node : drive::VisibleNodes()) {
      // The path keeps just the cards on the sheet's felt. Their order among the visible nodes has
      // to match the order of play.
      if (node.sprite && node.object->Path().find("/Felt/") != std::string::npos) {
        shown.push_back(*node.sprite);
      }
    }
    std::vector<std::string> played;
    // Pages count from 1, the history from 0.
    for (Card card : game().trickHistory[page - 1].playedCards) played.push_back(card.Alias());
    EXPECT_EQ(shown, played);
    if (page > 1) Tap("PreviousPage");
  }
  EXPECT_FALSE(CanTap("PreviousPage"));
}

TEST_F(TableSheetsTest, TheRestartSheetStartsANewGameOnceItHasGone) {
  player.PlayCards(1);
  // A Ref turns false once its object is gone, so this one shows first that the old game is still
  // there and later that it has been replaced.
  const Ref<Game> first = Game::Manager;
  Press("Restart");
  Press("NewGame");
  EXPECT_TRUE(first->canSaveGame);
  RunFor(1);
  EXPECT_EQ(player.WaitForPrompt(), Prompt::BlindNil);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace Spades
