/*
 * Checks the rules of a trick and of the game's end against small tables of cards and scores:
 * which cards a hand may play, which card wins, and which totals end the game. Rules keeps its
 * state in static members, so a test assigns them before it calls, and what it leaves there stays
 * for whatever runs next.
 */
#include "game/rules/rules.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace Spades {
namespace {

TEST(Rules, AHandFollowsSuitAndLeadsSpadesOnlyOnceTheyAreBroken) {
  const struct {
    std::string lead;
    bool broken;
    std::string hand, valid;
  } cases[] = {{"", false, "2H 9H 3S 4S", "2H 9H"}, {"", false, "3S 4S", "3S 4S"},
               {"", true, "2H 3S", "2H 3S"},        {"5C", false, "2H 9C KC 3S", "9C KC"},
               {"5C", false, "2H 3S", "2H 3S"},     {"5S", true, "2H 3S", "3S"}};
  for (const auto& c : cases) {
    // An empty lead stands for a hand that leads the trick, so there is no card to follow.
    Rules::leadingCard = c.lead.empty() ? std::nullopt : std::optional(CardOf(c.lead));
    Rules::brokenSpades = c.broken;
    EXPECT_EQ(Rules::ValidCards(CardsOf(c.hand)), CardsOf(c.valid)) << c.hand << " on " << c.lead;
  }
}

TEST(Rules, TheHighestSpadeOrElseTheHighestOfTheSuitLedWinsInAnyOrder) {
  const struct {
    std::string trick, winner;
  } cases[] = {{"5H KH 2S AD", "2S"},
               {"5H KH AD 3H", "KH"},
               {"5H 9S QS AH", "QS"},
               {"4C KD AD 10C", "10C"},
               {"2D AC AH KH", "2D"}};
  for (const auto& c : cases) {
    std::vector<Card> cards = CardsOf(c.trick);
    Rules::leadingCard = cards.front();
    // Sorting first lets next_permutation visit every order; the lead was fixed before, because
    // the permutations move it.
    std::ranges::sort(cards, CardsComparer{});
    do {
      EXPECT_EQ(cards[Rules::WinningCard(cards)], CardOf(c.winner)) << c.trick;
    } while (std::ranges::next_permutation(cards, CardsComparer{}).found);
  }
}

TEST(Rules, TheGameEndsAtTheWinningScoreOrAtMinus200) {
  Rules::winningScore = 500;
  EXPECT_TRUE(Rules::CheckIfGameIsOver(500, 120));
  EXPECT_TRUE(Rules::CheckIfGameIsOver(120, 510));
  EXPECT_TRUE(Rules::CheckIfGameIsOver(-200, 300));
  EXPECT_TRUE(Rules::CheckIfGameIsOver(300, -200));
  EXPECT_FALSE(Rules::CheckIfGameIsOver(499, -199));
}

}  // namespace
}  // namespace Spades
