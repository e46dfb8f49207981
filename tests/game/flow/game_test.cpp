/*
 * Plays games through the table's own controls and checks dealing, cheats, restarts, saved games
 * and payment. The fixture starts a game in its constructor, and a scripted player then answers
 * prompts until the moment a test is about. Several tests compare the position as text before and
 * after an action. Reopen leaves and continues the game, with a chance to edit the saved state in
 * between.
 */
#include <gmock/gmock.h>

#include "game/rules/rules.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/engine/game_time.h"
#include "platform/formats/files.h"
#include "support/cards.h"
#include "support/table_fixture.h"
#include "userdata/statistics/user_statistics.h"
#include "userdata/user_data.h"

namespace Spades {
namespace {

using namespace Jorvane;

class GameTest : public TableTest {
 protected:
  explicit GameTest(std::string_view remoteConfig = "{}") : TableTest({}, remoteConfig) {
    Press("Play");
  }

  static std::vector<Card> Hand(int seat = kHumanSeat) { return game().players[seat].hand; }

  // The game as text, but for the clock.
  static std::string Position() {
    CurrentGameState state = Snapshot();
    state.timePassed = 0;
    return ToJsonText(state);
  }
};

TEST_F(GameTest, TheDealPassesToTheLeftAndTheDealerLeads) {
  player.FinishRound();
  const int dealer = game().dealerToken;
  EXPECT_EQ(game().trickHistory.front().playerOrder.front(), dealer);

  player.Answer(Prompt::RoundOver);
  player.PlayUntil(Prompt::BlindNil);
  EXPECT_EQ(game().dealerToken, NextSeat(dealer));
  for (const Player& seat : game().players) {
    // Bidding starts with the dealer and has just reached the human, so with the dealer in seat 2,
    // seats 2 and 3 have bid and seats 0 and 1 have not. When the human deals, nobody has.
    EXPECT_EQ(seat.HasBid(), game().dealerToken != kHumanSeat && seat.index >= game().dealerToken);
  }
}

TEST_F(GameTest, UndoReturnsToTheLastTurnExactlyEvenAfterContinuing) {
  player.PlayUntil(Prompt::Card);
  // Undo needs a finished trick to go back over, and there is none yet.
  EXPECT_FALSE(CanTap("Undo"));
  // One gem for each of the twelve undos, so the purse ends at exactly 0.
  SetGems(12);
  for (int turn = 0; turn < 12; ++turn) {
    const std::string before = Position();
    player.PlayCards(1);
    // Continuing first means that Undo has to work from what was saved.
    Reopen();
    Press("Undo");
    player.WaitForPrompt();
    ASSERT_EQ(Position(), before);
    player.PlayCards(1);
  }
  EXPECT_EQ(Gems(), 0);
}

TEST_F(GameTest, TheTimePlayedCountsUpAcrossAContinue) {
  player.PlayUntil(Prompt::Card);
  const float played = Snapshot().timePassed;
  EXPECT_GT(played, 0);
  Reopen();
  player.PlayCards(1);
  EXPECT_GT(Snapshot().timePassed, played);
}

TEST_F(GameTest, AContinuedTrickRemembersThatSpadesWereUnbrokenWhenItBegan) {
  player.PlayUntil(Prompt::Card);
  // Only the game's own flag is changed, as if a spade had fallen within the current trick; the
  // trick keeps the flag it began with.
  Reopen([](CurrentGameState& saved) { saved.brokenSpades = true; });
  player.WaitForPrompt();
  EXPECT_TRUE(Rules::brokenSpades);
  EXPECT_FALSE(game().currentTrick->brokenSpadesAtTheBeginningOfTrick);
}

TEST_F(GameTest, ACheatThatCannotBePaidForChangesNothing) {
  player.PlayCards(1);
  SetGems(0);
  const std::string before = Position();
  Press("Undo");
  RunFor(3);
  EXPECT_EQ(Position(), before);

  player.interruptions.emplace_back("Close");
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Card);
}

class DamagedPrice : public GameTest {
 protected:
  // The price has to be in place before the base constructor starts the game, so it is passed down
  // instead of being set in the test.
  DamagedPrice() : GameTest(R"({"RCG_Cheat_1_Gems_Cost": "-7"})") {}
};

TEST_F(DamagedPrice, ANegativePriceIsFreeAndTakesNothingOffTheGemsSpent) {
  using enum UserGameStatisticType;
  const auto statistic = [](UserGameStatisticType type) {
    return UserData::userStats().GetStatValue(type, 0);
  };
  player.PlayUntil(Prompt::Card);
  const std::string before = Position();
  player.PlayCards(1);
  SetGems(5);
  const int spent = statistic(GemsSpent);
  const int used = statistic(Power_Used);
  Press("Undo");
  player.WaitForPrompt();

  EXPECT_EQ(Position(), before);
  // Taken as it stands, a price of -7 would leave 5 + 7 = 12 gems here and lower the gems spent by
  // 7.
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(statistic(GemsSpent), spent);
  EXPECT_EQ(statistic(Power_Used), used + 1);
  EXPECT_GE(CountLogged("RCG_Cheat_1_Gems_Cost -7 is no price; 0 is used"), 1);
}

TEST_F(GameTest, ARestartDealsTheSameCardsAndTakesBackOnlyAScoredRound) {
  player.FinishRound();
  const int total = game().scoreCalculator.teams[0].OverallPoints();
  player.PlayUntil(Prompt::Bid);
  const std::vector<Card> hand = Hand();
  const auto expectRoundTwoAgain = [&] {
    RunFor(1);
    EXPECT_EQ(player.WaitForPrompt(), Prompt::Bid) << "Blind Nil is not on offer for seen cards";
    EXPECT_EQ(Hand(), hand);
    // Rounds count from 0, so 1 is the second round.
    EXPECT_EQ(game().scoreCalculator.currentRound, 1);
    EXPECT_EQ(game().scoreCalculator.teams[0].OverallPoints(), total);
  };

  player.PlayCards(3);
  Press("Restart");
  Press("RestartRound");
  expectRoundTwoAgain();

  // This time the round has been scored, so the restart must also take its points back, and do so
  // after a continue.
  player.FinishRound();
  Reopen();
  Press("RestartRound");
  expectRoundTwoAgain();
  EXPECT_EQ(game().players[2].AI.level(), PlayerAI::kMaxLevel);
}

// The restart sheet runs its step once it has gone, whatever the table is doing by then.
TEST_F(GameTest, ARestartWhileAnUndoIsShownDealsTheRoundAgain) {
  player.PlayUntil(Prompt::Card);
  const std::vector<Card> hand = Hand();
  SetGems(12);
  for (const double intoTheUndo : {0.05, 0.4, 0.8}) {
    player.PlayCards(1);
    Press("Undo");
    RunFor(intoTheUndo);
    // Called directly to hit the chosen moment, which waiting for the sheet to go would miss.
    game().RequestRoundRestart();
    RunFor(6);
    EXPECT_EQ(player.WaitForPrompt(), Prompt::Bid);
    EXPECT_EQ(Hand(), hand);
    // The cards drawn for the seat are compared as well, since a card put back by the undo could
    // stay on the table without being in the game's hand.
    const UIPlayer& seat = *game().uiManager->uiPlayers[kHumanSeat];
    std::vector<Card> shown;
    for (const auto& card : seat.playerHand) shown.push_back(card->card);
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(hand));
    player.PlayUntil(Prompt::Card);
  }
}

// After a redeal nothing of the round has been played yet, so there is nothing to give back.
TEST_F(GameTest, ARestartDuringTheBiddingAfterARedealKeepsTheNewCards) {
  player.FinishRound();
  player.Answer(Prompt::RoundOver);
  player.PlayUntil(Prompt::Bid);
  Press("Reshuffle");
  RunFor(1);
  const std::vector<Card> hand = Hand();
  const int dealer = game().dealerToken;
  game().RequestRoundRestart();
  RunFor(1);
  // Either bidding prompt is fine here; a card prompt would mean that the bidding was skipped.
  EXPECT_NE(player.WaitForPrompt(), Prompt::Card);
  EXPECT_EQ(Hand(), hand);
  EXPECT_EQ(game().dealerToken, dealer) << "not the last round's";
  EXPECT_EQ(game().state, RoundState::Bidding);
  player.FinishRound();
}

TEST_F(GameTest, CardsSeenBeforeAContinueAreNotOfferedBlind) {
  player.PlayUntil(Prompt::Bid);
  Reopen();
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Bid) << "seen in the bid dialog";

  player.PlayCards(2);
  Press("Restart");
  Press("RestartRound");
  player.WaitForPrompt();
  Reopen();
  EXPECT_EQ(player.WaitForPrompt(), Prompt::Bid) << "seen in the round that was restarted";

  // With this flag cleared, nothing else in the file keeps Blind Nil from being offered for cards
  // already seen.
  Reopen([](CurrentGameState& saved) { saved.skipNilOrNotPopup = false; });
  EXPECT_EQ(player.WaitForPrompt(), Prompt::BlindNil) << "a file that does not say so";
}

TEST_F(GameTest, ARedealOffersBlindNilWhateverTheOptionAndBlindNilOffersARedeal) {
  player.PlayUntil(Prompt::BlindNil);
  Reopen([](CurrentGameState& saved) { saved.blindBidEnabled = false; });
  ASSERT_EQ(player.WaitForPrompt(), Prompt::Bid);
  const int gems = Gems();
  const int dealer = game().dealerToken;

  std::vector<Card> hand = Hand();
  Press("Reshuffle");
  Press("BlindNil");
  EXPECT_NE(Hand(), hand);
  EXPECT_EQ(game().players[kHumanSeat].blindBid, 1);

  hand = Hand();
  Press("DealAgain");
  RunFor(1);
  EXPECT_EQ(player.WaitForPrompt(), Prompt::BlindNil);
  EXPECT_NE(Hand(), hand);
  EXPECT_EQ(game().dealerToken, dealer);
  // Reshuffle and DealAgain together cost two gems.
  EXPECT_EQ(Gems(), gems - 2);

  player.PlayUntil(Prompt::Card);
  EXPECT_FALSE(CanTap("DealAgain"));
}

TEST_F(GameTest, AGameLeftAfterTheHumansLastCardStillFinishesItsTrick) {
  // Any round in which somebody plays after the human in the last trick will do.
  for (;;) {
    player.PlayCards(12);
    // The seat after the human leads the trick only when the human plays last, and then nobody is
    // left to finish it.
    if (game().firstPlayerToken != NextSeat(kHumanSeat)) break;
    player.FinishRound();
  }
  const int rounds = game().scoreCalculator.currentRound;
  Tap("Card");
  ASSERT_TRUE(RunUntil([] { return Snapshot().players[kHumanSeat].hand.empty(); }));
  Pause();
  const CurrentGameState paused = ParseSavedGame(ReadFile(SavedGamePath()));
  Resume();

  // The game went on after Resume, so the state read during the pause is put back in place of the
  // newer one.
  Reopen([&](CurrentGameState& saved) { saved = paused; });
  player.WaitForPrompt();
  EXPECT_EQ(game().scoreCalculator.currentRound, rounds + 1);
}

TEST_F(GameTest, ADamagedSaveIsSetAsideAndANewGameStarts) {
  player.PlayCards(2);
  LeaveTable();
  CurrentGameState saved = ParseSavedGame(ReadFile(SavedGamePath()));
  // The file can still be parsed, but it now holds one card too few.
  saved.players[1].hand.pop_back();
  WriteFileAtomically(SavedGamePath(), ToJsonText(saved));

  ExpectError("52 distinct cards");
  Press("Continue");
  EXPECT_EQ(player.WaitForPrompt(), Prompt::BlindNil);
  EXPECT_FALSE(std::filesystem::exists(SavedGamePath()));
  // The saved path itself is empty by now, so a file whose name starts like this is the damaged
  // one, kept under another name.
  EXPECT_TRUE(std::ranges::any_of(
      std::filesystem::directory_iterator(DataFolder()),
      [](auto& file) { return file.path().filename().string().starts_with("LastGameState"); }));
}

TEST_F(GameTest, OnlyAGameThatIsShownAsWonIsPaid) {
  const struct {
    // Reaching 250 is not enough: 260 against 260 is lost, while 250 against 249 wins and pays 10
    // gems. At -200 the game is over although nobody is near the target.
    int us, them;
    const char* title;
    int bonus;
  } cases[] = {{260, 260, "You lost", 0}, {250, 249, "You won!", 10}, {-200, 0, "You lost", 0}};
  for (const auto& c : cases) {
    player.FinishRound();
    Reopen([&](CurrentGameState& saved) {
      saved.winningScore = 250;
      saved.scoreCalculator.teams[0].teamScorePerRound.back().overallPoints = c.us;
      saved.scoreCalculator.teams[1].teamScorePerRound.back().overallPoints = c.them;
    });
    ASSERT_EQ(player.WaitForPrompt(), Prompt::GameOver);
    EXPECT_TRUE(Shows(c.title));

    const int gems = Gems();
    player.Answer(Prompt::GameOver);
    EXPECT_EQ(Gems(), gems + c.bonus);
    player.WaitForPrompt();
    // The 250 came from the save and must not carry over into the new game.
    EXPECT_EQ(Rules::winningScore, 500);
  }
}

TEST_F(GameTest, TapsWhileSpadesAreBeingBrokenBreakNothing) {
  player.PlayUntil(Prompt::Card);
  // The clock stops when spades are broken, so cards are played until the scale reaches 0.
  while (Time::Scale() > 0) {
    if (CanTap("Card")) Tap("Card");
    RunFor(0.1);
  }
  const std::string frozen = Position();
  for (float y = 0.05f; y < 0.75f; y += 0.05f) {
    for (float x : {0.1f, 0.5f}) Tap(Screen::Size() * Vec2{x, y});
  }
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Position(), frozen);

  player.interruptions.emplace_back("Close");
  player.FinishRound();
  EXPECT_EQ(game().scoreCalculator.currentRound, 1);
}

}  // namespace
}  // namespace Spades
