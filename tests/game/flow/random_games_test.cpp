// Seeded games that mix in every cheat, leaving and continuing, and stray taps. Every snapshot must
// be a legal game, and whenever the table rests it must show what the game holds.

#include <random>

#include <gmock/gmock.h>

#include "game/rules/rules.h"
#include "game/sheets/score_bar.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/engine/game_time.h"
#include "platform/widgets/label.h"
#include "support/cards.h"
#include "support/table_fixture.h"

namespace Spades {
namespace {

using namespace Jorvane;
using testing::UnorderedElementsAreArray;

// Replays the round from the deal by rules written out afresh, so as not to trust `Rules`.
void ExpectLegalPlays(const CurrentGameState& game) {
  // The history lists the newest trick first, so it is read backwards and the running trick goes
  // last.
  std::vector<Trick> tricks(game.trickHistoryList.rbegin(), game.trickHistoryList.rend());
  tricks.push_back(*game.currentTrick);
  std::vector<Seat> seats = game.players;
  for (const Trick& trick : tricks) {
    for (std::size_t i = 0; i < trick.playedCards.size(); ++i) {
      // Gives each played card back, so that the hands start as they were dealt and shrink again
      // card by card below.
      seats[trick.playerOrder[i]].TakeCard(trick.playedCards[i]);
    }
  }

  int leader = game.dealerToken;
  bool broken = false;
  for (const Trick& trick : tricks) {
    // From the second trick on, this also checks that the winner of one trick leads the next.
    EXPECT_EQ(trick.firstPLayerToken, leader);
    EXPECT_EQ(trick.brokenSpadesAtTheBeginningOfTrick, broken);
    int best = 0;
    for (std::size_t i = 0; i < trick.playedCards.size(); ++i) {
      const Card card = trick.playedCards[i];
      const Suits led = trick.playedCards[0].suit;
      std::vector<Card>& hand = seats[trick.playerOrder[i]].hand;
      // Judged by what the hand holds at this moment: another suit is allowed only if no card of
      // the led suit is left. The played card is still in the hand here and is removed after both
      // checks.
      EXPECT_TRUE(card.suit == led || std::ranges::count(hand, led, &Card::suit) == 0)
          << card.ToString() << " does not follow suit";
      EXPECT_TRUE(i > 0 || !card.IsSpade() || broken || std::ranges::all_of(hand, &Card::IsSpade))
          << card.ToString() << " was led too early";
      std::erase(hand, card);
      broken |= card.IsSpade();

      // With hearts led, a spade scores at least 200 and a heart at least 100, while a club has
      // only its face value and cannot win. This relies on face values below 100.
      const int strength = static_cast<int>(card.face) + (card.IsSpade()     ? 200
                                                          : card.suit == led ? 100
                                                                             : 0);
      if (strength > best) best = strength, leader = trick.playerOrder[i];
    }
    // A running trick has no winner yet; leader then names whoever is ahead so far.
    if (trick.winner != kNobody) EXPECT_EQ(trick.winner, leader);
  }
  EXPECT_EQ(game.brokenSpades, broken);
}

void ExpectTotalsAddUp(const ScoreCalculator& score) {
  for (const TeamScoreData& team : score.teams) {
    int points = 0;
    int bags = 0;
    for (const TeamScorePerRound& round : team.teamScorePerRound) {
      points += round.points;
      // A tenth of the penalty counts as bags, so a penalty of -100 would take ten of them off.
      bags += round.bags + round.penalty / 10;
    }
    EXPECT_EQ(team.OverallPoints(), points);
    EXPECT_EQ(team.OverallBags(), bags);
  }
  // The round at currentRound itself is left out, as its tricks may not all have been played.
  for (int round = 0; round < score.currentRound; ++round) {
    EXPECT_EQ(score.teams[0].teamScorePerRound[round].wonTricks +
                  score.teams[1].teamScorePerRound[round].wonTricks,
              kCardsPerHand);
  }
}

std::vector<std::string> Aliases(const std::vector<Card>& cards) {
  std::vector<std::string> aliases;
  for (Card card : cards) aliases.push_back(card.Alias());
  return aliases;
}

std::vector<std::string> FacesOnScreen() {
  static const std::vector<std::string> deck = Aliases(Deck().deck);
  std::vector<std::string> faces;
  for (const drive::UiNode& node : drive::VisibleNodes()) {
    // A control answers with its picture's sprite too.
    if (node.object->Name() == "Card") continue;
    // Other pictures drop out, as only names that match one of the 52 card aliases count.
    if (node.sprite && std::ranges::count(deck, *node.sprite) > 0) faces.push_back(*node.sprite);
  }
  return faces;
}

class RandomGames : public TableTest, public testing::WithParamInterface<unsigned>, public Tracked {
 protected:
  // One seed drives both the table and the stray actions, so a failing game can be repeated from
  // its parameter.
  RandomGames() : TableTest({.seed = GetParam()}), random_(GetParam()) {
    Engine::OnFrameBegins().Subscribe(*this, &RandomGames::CheckNewSnapshot);
  }

  bool OneIn(unsigned count) { return random_() % count == 0; }

  void CheckNewSnapshot() {
    if (!Game::Manager || game().jsonSavedState.empty() || game().jsonSavedState == checked_)
      return;
    // Marked before the checks, so that a bad snapshot is reported once and not on every frame.
    checked_ = game().jsonSavedState;
    SCOPED_TRACE(checked_);
    CurrentGameState snapshot;
    ASSERT_NO_THROW(snapshot = Snapshot());
    if (snapshot.state == RoundState::Playing) ExpectLegalPlays(snapshot);
    ExpectTotalsAddUp(snapshot.scoreCalculator);
  }

  void ExpectTableShowsTheGame(Prompt prompt) {
    const UIManager& view = *game().uiManager;
    const std::vector<Card>& hand = game().players[kHumanSeat].hand;
    if (prompt == Prompt::BlindNil) EXPECT_THAT(FacesOnScreen(), testing::IsEmpty());
    if (prompt != Prompt::Card) return;

    std::vector<Card> open = CloneAndRemoveNullFromList(game().playedCards);
    open.insert(open.end(), hand.begin(), hand.end());
    // Duplicates matter: a card shown twice, or left lying from an earlier trick, fails.
    EXPECT_THAT(FacesOnScreen(), UnorderedElementsAreArray(Aliases(open)));
    EXPECT_THAT(player.PlayableCards(),
                UnorderedElementsAreArray(Aliases(Rules::ValidCards(hand))));
    for (const Player& seat : game().players) {
      EXPECT_EQ(view.uiPlayers[seat.index]->bidWon->ShownText(),
                fmt::format("{}/{}", seat.currentBidsWon, seat.bid));
    }
    EXPECT_EQ(view.scoreBar->team1Score->ShownText(),
              std::to_string(game().scoreCalculator.teams[0].OverallPoints()));
    EXPECT_EQ(CanTap("Undo"), !game().trickHistory.empty());
  }

  // Does something other than answer the prompt, now and then. Returns whether it did.
  bool Stray(Prompt prompt) {
    const bool onSheet = prompt == Prompt::RoundOver || prompt == Prompt::GameOver;
    // The odds are drawn even if the control cannot be tapped. Running on for 0.6 seconds lets
    // whatever the tap opens appear before the next step.
    const auto sometimes = [this](const char* control, unsigned odds) {
      const bool taps = OneIn(odds) && CanTap(control);
      if (taps) Tap(control), RunFor(0.6);
      return taps;
    };
    // A card prompt comes about thirteen times in a round, so leaving is made rarer there than at
    // the other prompts.
    if (OneIn(prompt == Prompt::Card ? 15 : 4)) return Reopen(), true;
    if (onSheet) return sometimes("RestartRound", 4);
    if (sometimes("Restart", 45)) return Press("RestartRound"), RunFor(0.6), true;
    if (sometimes("TrickHistory", 20)) return Press("Close"), RunFor(0.6), true;
    // The chain stops at the first control that was tapped, so one call makes at most one of these
    // strays.
    return sometimes("BlindNil", 6) || sometimes("Reshuffle", 5) || sometimes("DealAgain", 3) ||
           sometimes("BidHint", 4) || sometimes("Undo", 7) || sometimes("Hint", 10);
  }

  // While the others play: taps on the cloth and the hand, or a departure in mid-trick.
  void Fidget() {
    // Leaves after 0 to 1.9 seconds, in steps of a tenth.
    if (OneIn(12)) return RunFor(random_() % 20 / 10.0), Reopen();
    if (!OneIn(3)) return;
    for (int taps = 0; taps < 12 && !game().players[kHumanSeat].hand.empty(); ++taps) {
      const float x = 0.1f + static_cast<float>(random_() % 80) / 100;
      Tap(Screen::Size() * Vec2{x, OneIn(2) ? 0.5f : 0.12f});
      RunFor(0.2);
    }
  }

  std::mt19937 random_;
  std::string checked_;
};

TEST_P(RandomGames, StayLegalAndInStepWithTheTable) {
  SetGems(1000);
  Press("Play");
  // Counts the end sheets that were answered, and four of them end the test. A stray action goes
  // back to waiting without counting, as it may have replaced the prompt.
  for (int sheets = 0; sheets < 4 && !HasFailure();) {
    const Prompt prompt = player.WaitForPrompt();
    ExpectTableShowsTheGame(prompt);
    if (Stray(prompt)) continue;

    player.bid = static_cast<int>(random_() % 6);
    player.Answer(prompt);
    if (prompt == Prompt::Card) Fidget();
    if (prompt == Prompt::RoundOver || prompt == Prompt::GameOver) ++sheets;
  }
}

// The end of the range is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGames, testing::Range(1u, 7u));

}  // namespace
}  // namespace Spades
