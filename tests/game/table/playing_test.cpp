/*
 * Plays cards on a running table by touch: drags, taps, the double-tap mode, undo, the hint and
 * the pause at the first spade. SetUp plays on until the human has cards of both kinds, and the
 * tests then compare what the game holds with where the picture of a card rests. Touches act on
 * points in the world, and time has to run afterwards for a card to reach its place.
 */
#include "app/adapter/jorvane_adapter.h"
#include "game/rules/rules.h"
#include "game/table/break_card_illustration.h"
#include "game/table/cards/ui_card_button.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/engine/game_time.h"
#include "platform/widgets/image.h"
#include "support/table_fixture.h"

namespace Spades {
namespace {

using namespace Jorvane;

constexpr std::string_view kNotice = "Tap the table to play";

// At a turn on which the human has two cards that may be played, and one that may not.
class Playing : public TableTest {
 protected:
  void SetUp() override {
    Press("Play");
    player.PlayUntil(Prompt::Card);
    while (Cards(true).size() < 2 || Cards(false).empty()) player.PlayCards(1);
    RunFor(1);
  }

  static UIManager& Table() { return *game().uiManager; }

  static std::vector<UICardButton*> Cards(bool playable) {
    std::vector<UICardButton*> cards;
    for (const auto& card : Table().uiPlayers[kHumanSeat]->playerHand) {
      if (card->interactable == playable) cards.push_back(card.Get());
    }
    return cards;
  }

  static bool IsHeld(const UICardButton& card) {
    // Asks the game's own hand, so a card that has left it counts as played even while its picture
    // is still moving.
    return game().players[kHumanSeat].IndexOfCard(card.card) >= 0;
  }
  static float Rise(const UICardButton& card) {
    // The ghost marks the card's place in the row. The tests rely on three heights: 0 for a locked
    // card, 20 for a playable one, 30 for one raised by a tap.
    return std::round((card.Rect().LocalPosition() - card.ghost->LocalPosition()).Length());
  }
  static Vec2 IndexOf(const UICardButton& card) { return card.Rect().ToWorld({-26, 30}); }
  static Vec2 Middle() { return Table().deck->WorldPosition(); }

  void TapAndWait(Vec2 point) {
    Tap(point);
    RunFor(0.3);
  }

  static void SetDoubleTap(bool on) {
    JorvaneAdapter::GetOption<JV_GameOptionScriptableBool>("DoubleTap")->SaveValue(on);
    JorvaneAdapter::instance().OnGameOptionModified("DoubleTap");
  }
};

TEST_F(Playing, OnlyAPlayableCardDroppedOnTheTableIsPlayed) {
  UICardButton& playable = *Cards(true).front();
  UICardButton& other = *Cards(false).front();

  TapAndWait(IndexOf(other));
  Drag(IndexOf(other), Middle());
  RunFor(0.5);
  EXPECT_TRUE(IsHeld(other));
  EXPECT_EQ(Rise(other), 0);

  // The drop ends on the card itself, short of the table, so the card goes back to the row.
  Drag(IndexOf(playable), playable.Rect().ToWorld({20, -30}));
  RunFor(0.5);
  EXPECT_TRUE(IsHeld(playable));
  EXPECT_EQ(Rise(playable), 20);
  EXPECT_TRUE(CanTap("Hint")) << "The play area must not outlast a drag";

  Drag(IndexOf(playable), Middle());
  EXPECT_EQ(game().playedCards[kHumanSeat], playable.card);
  EXPECT_TRUE(Cards(true).empty());
}

TEST_F(Playing, ADraggedCardFollowsTheFingerWhileTimeRuns) {
  UICardButton& card = *Cards(true).front();
  const Vec2 grip = IndexOf(card);
  Send(TouchInput{TouchInput::Phase::Down, grip});
  // With time stopped the card must stay where it was gripped, though the finger has moved on.
  Time::SetScale(0);
  Send(TouchInput{TouchInput::Phase::Move, Middle()});
  RunFor(0.5);
  EXPECT_LT((IndexOf(card) - grip).Length(), 1);

  Time::SetScale(1);
  // Laying the hand out does not take the card from the finger.
  Table().uiPlayers[kHumanSeat]->RearrangeCardsOnHand(0, {}, 0.8f);
  RunFor(1);
  EXPECT_LT((IndexOf(card) - Middle()).Length(), 1);

  // A cancelled touch must not play the card, even over the middle of the table.
  Send(TouchInput{TouchInput::Phase::Cancel, Middle()});
  RunFor(0.5);
  EXPECT_TRUE(IsHeld(card));
  EXPECT_EQ(Rise(card), 20);
}

TEST_F(Playing, InDoubleTapModeATapRaisesACardAndTheTablePlaysIt) {
  SetDoubleTap(true);
  UICardButton& first = *Cards(true)[0];
  UICardButton& second = *Cards(true)[1];

  TapAndWait(IndexOf(first));
  EXPECT_EQ(Rise(first), 30);
  EXPECT_TRUE(Shows(kNotice));

  TapAndWait(IndexOf(second));
  EXPECT_EQ(Rise(first), 20);
  EXPECT_EQ(Rise(second), 30);

  TapAndWait(IndexOf(second));
  EXPECT_EQ(Rise(second), 20);
  EXPECT_FALSE(Shows(kNotice));
  // No card is raised any more, so the table has nothing to play.
  TapAndWait(Middle());
  EXPECT_TRUE(IsHeld(first) && IsHeld(second));

  TapAndWait(IndexOf(first));
  TapAndWait(Middle());
  EXPECT_EQ(game().playedCards[kHumanSeat], first.card);
  EXPECT_FALSE(Shows(kNotice));
}

TEST_F(Playing, ARaisedCardCannotBePlayedDuringAnUndo) {
  player.PlayCards(1);
  SetDoubleTap(true);
  // Counted after one card is played. The undo gives that card back, so one more is expected;
  // playing the raised card as well would leave the count lower.
  const std::size_t held = game().players[kHumanSeat].hand.size();
  TapAndWait(IndexOf(*Cards(true).front()));
  Tap("Undo");
  TapAndWait(Middle());
  ASSERT_EQ(player.WaitForPrompt(), Prompt::Card);
  EXPECT_EQ(game().players[kHumanSeat].hand.size(), held + 1);
}

TEST_F(Playing, AHintMarksOnePlayableCardUntilACardIsPlayed) {
  const auto marked = [] {
    std::vector<bool> playable;
    for (const auto& card : Table().playersHand) {
      if (card->Object().GetInChildren<Outline>()->IsEnabled())
        playable.push_back(card->interactable);
    }
    return playable;
  };
  Press("Hint");
  RunFor(0.2);
  // A single true means that one card is outlined and that it may be played.
  EXPECT_THAT(marked(), testing::ElementsAre(true));
  EXPECT_FALSE(CanTap("Hint"));
  player.PlayCards(1);
  EXPECT_THAT(marked(), testing::IsEmpty());
}

TEST_F(Playing, TheFirstSpadeStopsTimeOnceAndLeavingLetsItRunAgain) {
  int freezes = 0;
  const auto watch = [&](Card card) {
    Table().breakCardAnimationManager->CheckForBreakCard(card);
    // The scale is read straight after the call, so a freeze is counted before it can end by
    // itself.
    if (Time::Scale() == 0) ++freezes;
  };
  Rules::brokenSpades = false;
  Table().breakCardAnimationManager->Reset();
  watch({Faces::A, Suits::Hearts});
  EXPECT_EQ(freezes, 0);
  watch({Faces::two, Suits::Spades});
  ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 3));
  watch({Faces::A, Suits::Spades});
  EXPECT_EQ(freezes, 1);

  // Reset makes the next spade count as the first again.
  Table().breakCardAnimationManager->Reset();
  watch({Faces::A, Suits::Spades});
  EXPECT_EQ(freezes, 2);
  // Leaving comes in the middle of a freeze, and time must run again or whatever follows the table
  // would stand still.
  Table().QuitGame();
  ASSERT_TRUE(RunUntil([] { return !Game::Manager; }, 0.5));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Spades
