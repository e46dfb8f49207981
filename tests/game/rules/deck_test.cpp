/*
 * Checks shuffling, dealing and the record of played cards, along with the sorting of a hand and
 * the names of a card, using seeded generators so that the shuffles can be repeated.
 */
#include "game/rules/deck.h"

#include <random>

#include <gmock/gmock.h>

#include "game/rules/seat.h"
#include "support/cards.h"

namespace Spades {
namespace {

using testing::ElementsAre;

// Holds the generator by reference, so the generator must outlive the returned function, and
// successive decks continue its sequence.
RandomBelow Seeded(std::mt19937& generator) {
  return [&](int count) { return std::uniform_int_distribution(0, count - 1)(generator); };
}

TEST(Deck, DealsEveryCardOnceAndThenNothing) {
  std::mt19937 generator(1);
  Deck deck(Seeded(generator));
  const std::vector<Card> shuffled = deck.deck;
  EXPECT_NE(shuffled, Deck().deck);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(Deck().deck));

  for (Card expected : shuffled) EXPECT_EQ(deck.DealCard(), expected);
  EXPECT_EQ(deck.DealCard(), std::nullopt);
  EXPECT_EQ(deck.discardPile, shuffled);
}

TEST(Deck, AShuffleCanPutACardAnywhere) {
  std::mt19937 generator(2);
  std::array<int, 52> timesAt{};
  for (int i = 0; i < 5200; ++i) {
    const Deck deck(Seeded(generator));
    ++timesAt[std::ranges::find(deck.deck, Card{Faces::A, Suits::Spades}) - deck.deck.begin()];
  }
  // 5200 shuffles over 52 places make 100 on average; the limits lie about four standard
  // deviations away.
  EXPECT_THAT(timesAt, testing::Each(testing::AllOf(testing::Gt(60), testing::Lt(140))));
}

TEST(Deck, RemembersWhatIsStillOutHighestFirst) {
  Deck deck;
  const auto& spades = deck.notPlayedCards.at(Suits::Spades);
  for (Card card : CardsOf("AS QS 2H")) deck.AcknowledgePlayedCard(card);
  EXPECT_THAT(std::span(spades).first(2), ElementsAre(Faces::K, Faces::J));

  // The queen goes back between king and jack, not at the end.
  deck.DisAcknowledgePlayedCard(CardOf("QS"));
  EXPECT_THAT(std::span(spades).first(3), ElementsAre(Faces::K, Faces::Q, Faces::J));
  EXPECT_EQ(deck.playedCards, CardsOf("AS 2H"));
}

TEST(Seat, AHandSortsBySuitAndThenFace) {
  Seat seat{.hand = CardsOf("QS 3D 4C AH 2S KD")};
  seat.SortHand();
  // The suits run diamonds, hearts, clubs, spades, and the ace sorts above the king.
  EXPECT_EQ(seat.hand, CardsOf("3D KD AH 4C 2S QS"));
  EXPECT_EQ(seat.IndexOfCard(CardOf("AH")), 2);
  EXPECT_EQ(seat.IndexOfCard(CardOf("AS")), -1);
}

TEST(Card, HasANameAndAnAlias) {
  const Card card{Faces::ten, Suits::Hearts};
  EXPECT_EQ(card.ToString(), "ten of Hearts");
  EXPECT_EQ(card.Alias(), "10H");
}

}  // namespace
}  // namespace Spades
