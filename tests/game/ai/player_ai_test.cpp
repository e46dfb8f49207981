/*
 * Checks the computer player's bids, its choice of card and how often it plays at random. Each
 * case builds a fresh ScriptedTable, fills in what seat 0 can see, queues any dice it needs and
 * asks an AI made from that table for one decision. The lead and the state of spades are not part
 * of the table: they live in Rules and keep their values from one case to the next.
 */
#include "game/ai/player_ai.h"

#include <gtest/gtest.h>

#include "game/rules/rules.h"
#include "support/cards.h"

namespace Spades {
namespace {

// Seat 0's view of a table whose dice roll as scripted, and 0 after that.
struct ScriptedTable : AIContext {
  const Seat& SeatAt(int index) const override { return seats[index]; }
  const Deck& RoundDeck() const override { return deck; }
  const TableSlots& Slots() const override { return slots; }
  int Leader() const override { return leader; }
  std::vector<int> StrategyChances() const override { return chances; }
  void Log(const std::string&) const override {}
  // Rolls come out in the order they were queued and ignore the bound asked for, so a case has to
  // queue values that fit.
  int RandomBelow(int) override {
    if (rolls.empty()) return 0;
    const int roll = rolls.front();
    rolls.pop_front();
    return roll;
  }

  // The cards were played by the seats just before seat 0.
  void Lay(const std::vector<Card>& trick) {
    // Two cards give (4 - 2) % 4 = 2, so seat 2, the partner, led and seat 3 followed. For an
    // empty trick the modulo turns 4 into 0 and seat 0 leads.
    int seat = leader = (kSeats - static_cast<int>(trick.size())) % kSeats;
    // Cleared for an empty trick, or the lead of the case before would still be in force.
    Rules::leadingCard = trick.empty() ? std::nullopt : std::optional(trick.front());
    for (Card card : trick) {
      slots[seat++] = card;
      deck.AcknowledgePlayedCard(card);
    }
  }

  PlayerAI AI(int level) { return {level, seats.data(), *this}; }

  std::array<Seat, kSeats> seats;
  Deck deck;
  TableSlots slots = TableSlots(kSeats);
  int leader = 0;
  std::vector<int> chances;
  std::deque<int> rolls;
};

TEST(PlayerAI, BidsItsHonoursWithNoiseAndRoundsByChance) {
  const struct {
    std::string hand;
    // The first two rows differ by one in the roll and by one in the bid: the same hand gives 3 at
    // a roll of 40 and 2 at 41.
    int level, coin, roll, bid;
  } cases[] = {{"AS KH QD 2S 3S 4S", 4, 0, 40, 3},
               {"AS KH QD 2S 3S 4S", 4, 0, 41, 2},
               {"2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS", 4, 0, 0, 5},
               {"2S 3S 4S 5S 6S 2H", 4, 0, 0, 0},
               {"2S 3S 4S 5S 6S 2H", 0, 0, 0, 1},
               {"2S 3S 4S 5S 6S 2H", 0, 1, 0, 0},
               {"AH AD", 2, 1, 51, 1},
               {"AH AD", -1, 0, 99, 3},
               {"AH AD", 9, 0, 0, 2}};
  for (const auto& c : cases) {
    ScriptedTable table;
    table.seats[0].hand = CardsOf(c.hand);
    table.rolls = {c.coin, c.roll};
    EXPECT_EQ(table.AI(c.level).GuessBids(), c.bid) << c.hand << " at level " << c.level;
  }
}

TEST(PlayerAI, PlaysToTakeTricksItNeedsAndToDuckTheRest) {
  const struct {
    const char* why;
    int bid, partnerBid;
    bool broken;
    // With two cards down the partner led. On QH 3H a hand with the KH holds it back while the
    // partner bid 3, but plays it over the queen when the partner bid Nil.
    std::string trick, hand, choice;
  } cases[] = {
      {"cashes the ace of its longer suit", 3, 3, false, "", "AD 2H 5H AH AS", "AH"},
      {"prefers the top spade", 3, 3, true, "", "AD 2H 5H AH AS", "AS"},
      {"voids its shortest suit", 3, 3, false, "", "4D 9D 2H 5H 8H 3S", "4D"},
      {"leads from length once spades are broken", 3, 3, true, "", "4D 9D 2H 5H 8H 3S", "2H"},
      {"wins cheaply", 3, 3, false, "9H", "2H 10H KH", "10H"},
      {"trumps low", 3, 3, false, "9H", "2D 4S KS", "4S"},
      {"keeps spades when it cannot win", 3, 3, true, "9H 2H AS", "5D 7D 4S", "5D"},
      {"leaves the trick to its partner", 3, 3, false, "QH 3H", "2H 5H KH", "2H"},
      {"covers a partner's Nil", 3, 0, false, "QH 3H", "2H KH AH", "KH"},
      {"overtakes with a sure card if it must", 3, 3, false, "9H 3H", "JH AH", "AH"},
      {"leads a low spade on Nil", 0, 5, true, "", "2H 3H 4S 9S", "4S"},
      {"ducks as high as it can on Nil", 0, 5, false, "QH", "2H JH KH", "JH"},
      {"sheds a sure winner on Nil", 0, 5, false, "QH", "2D 9D AC", "AC"},
      {"wins high when it cannot duck", 0, 5, false, "3H", "5H JH", "JH"}};
  for (const auto& c : cases) {
    ScriptedTable table;
    table.seats[0] = {.hand = CardsOf(c.hand), .bid = c.bid};
    table.seats[2].bid = c.partnerBid;
    table.Lay(CardsOf(c.trick));
    Rules::brokenSpades = c.broken;
    EXPECT_EQ(table.AI(4).chooseCardToPlay(), CardOf(c.choice)) << c.why;
  }
}

TEST(PlayerAI, PlaysAtRandomAsOftenAsTheTableOrItsDefaultSays) {
  const struct {
    std::vector<int> chances;
    int level, roll;
    // A roll below the chance gives a considered play: at level 1 the chance is 20, so 19 plays
    // the ace and 20 a random card.
    bool random;
  } cases[] = {{{10, 20}, 1, 19, false}, {{10, 20}, 1, 20, true}, {{10, 20}, 2, 69, false},
               {{}, 0, 40, true},        {{}, -1, 39, false},     {{}, 7, 99, false}};
  for (const auto& c : cases) {
    ScriptedTable table;
    table.seats[0] = {.hand = CardsOf("2H 3H AH"), .bid = 3};
    table.Lay({});
    table.chances = c.chances;
    // A random play takes the second roll as an index, and 1 is the 3H in this hand.
    table.rolls = {c.roll, 1};
    EXPECT_EQ(table.AI(c.level).chooseCardToPlay(), CardOf(c.random ? "3H" : "AH"));
  }
}

}  // namespace
}  // namespace Spades
