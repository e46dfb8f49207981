/*
 * Works out a bid and a card to play from the seat and the context, reading both afresh on each
 * call. A bid is a sum of expected tricks, blurred by level and rounded at random. For a card, a
 * random draw first decides between any valid card and the strategy. The strategy has four
 * branches, chosen by whether tricks are still needed and whether the seat leads. They look for a
 * sure card or split the cards into winners and losers, then pick by suit length.
 */
#include "game/ai/player_ai.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/ai/card_picks.h"
#include "game/rules/rules.h"

namespace Spades {
namespace {

// Both by level.
constexpr std::array kBidNoise{1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
// Used when the context has no chance for the level. At 100 every draw from 0 to 99 is below it,
// so level 4 plays no random card. Both arrays need `kMaxLevel` + 1 entries.
constexpr std::array kDefaultStrategyChances{40, 55, 70, 85, 100};

// This many spades are worth a trick by their length alone.
constexpr int kLongSpades = 6;

// Needs J and the three faces above it to be consecutive in `Faces`: the one after J has index 1
// and is worth 0.6. The check for low faces comes first, so a low spade is worth nothing here and
// counts only towards `kLongSpades`.
float ExpectedTricks(Card card) {
  constexpr std::array kJackToAce{0.4f, 0.6f, 0.8f, 1.0f};
  if (card.face < Faces::J) return 0;
  if (card.IsSpade()) return 1;
  return kJackToAce[static_cast<int>(card.face) - static_cast<int>(Faces::J)];
}

// The strategy's vocabulary: Pick(cards, Lowest, OfLongestSuit, SpadeFirst).
enum Rank { Lowest, Highest };
enum Length { OfLongestSuit, OfShortestSuit };
enum Trumps { AnySuit, SpadeFirst, SpadeLast };

// With `AnySuit`, spades compete by length like the other suits. `SpadeLast` has its own function
// because whether to leave spades out depends on the cards.
std::optional<Card> Pick(std::span<const Card> cards, Rank rank, Length length,
                         Trumps trumps = AnySuit) {
  const bool lowest = rank == Lowest;
  const bool most = length == OfLongestSuit;
  if (trumps == SpadeLast) {
    return LowestOrHighestCardFromMostOrLeastOwnedSuitWithLeastPriorityOfSpades(cards, lowest,
                                                                                most);
  }
  return LowestOrHighestCardFromMostOrLeastOwnedSuit(cards, lowest, most, /*excludeSpades=*/false,
                                                     trumps == SpadeFirst);
}

}  // namespace

// The clamp keeps `level_` a valid index into the two arrays by level.
PlayerAI::PlayerAI(int level, const Seat* player, AIContext& context)
    : level_(std::clamp(level, 0, kMaxLevel)), player_(player), context_(&context) {
  context.Log(player ? fmt::format("Player {} has ai level:{}", player->index, level_)
                     : fmt::format("Player not initialized yet, default ai level:{}", level_));
}

// Two high spades and nothing else of value make 2.0. At level 2 the noise of 0.5 turns that into
// 1.5 or 2.5, and the bid into 1, 2 or 3.
int PlayerAI::GuessBids() const {
  float tricks = 0;
  for (Card card : player_->hand) tricks += ExpectedTricks(card);
  if (CountSuit(Suits::Spades, player_->hand) >= kLongSpades) tricks += 1;

  const float noise = kBidNoise[level_];
  // Taking the noise away stops at 0, since a bid cannot be negative: 0.4 - 0.75 gives 0.
  tricks = context_->RandomBelow(2) == 1 ? std::max(0.0f, tricks - noise) : tricks + noise;

  const float fraction = tricks - std::floor(tricks);
  // The fraction is the chance of rounding up: 0.5 does so for the draws 0 to 50. A whole number
  // also passes on a draw of 0, but its ceiling is itself.
  const bool roundUp = 100 * fraction >= static_cast<float>(context_->RandomBelow(100));
  return static_cast<int>(roundUp ? std::ceil(tricks) : std::floor(tricks));
}

Card PlayerAI::chooseCardToPlay() const {
  const std::vector<Card> valid = Rules::ValidCards(player_->hand);
  // With a chance of 55, the draws 0 to 54 go on to the strategy and 55 to 99 play a random valid
  // card.
  if (context_->RandomBelow(100) >= StrategyChance()) {
    return valid.at(context_->RandomBelow(static_cast<int>(valid.size())));
  }

  const bool needsTricks = NeedsTricks();
  const bool leading = context_->Leader() == player_->index;
  const std::optional<Card> choice = needsTricks
                                         ? (leading ? LeadToWin(valid) : FollowToWin(valid))
                                         : (leading ? LeadToLose(valid) : FollowToLose(valid));
  if (choice) return *choice;

  context_->Log(
      fmt::format("The card that the AI choose was out of the logic tree. Case: "
                  "teamBidNotCompletedAndNotBidNil: {} trickStart: {}",
                  needsTricks ? "True" : "False", leading ? "True" : "False"));
  // No suit is excluded here, so this finds a card whenever `valid` has one, and `value()` holds.
  return Pick(valid, Lowest, OfShortestSuit).value();
}

int PlayerAI::StrategyChance() const {
  const std::vector<int> chances = context_->StrategyChances();
  return level_ < std::ssize(chances) ? chances[level_] : kDefaultStrategyChances[level_];
}

// A seat that bid 0 and has won nothing avoids tricks even if its partner is short of the bid.
// Once it has won one, only the team's sums count: bids 0 and 4 with 1 and 2 won give 3 < 4, so
// tricks are needed.
bool PlayerAI::NeedsTricks() const {
  const bool protectingNil = player_->bid == 0 && player_->currentBidsWon == 0;
  return !protectingNil &&
         player_->currentBidsWon + Partner().currentBidsWon < player_->bid + Partner().bid;
}

// Without a sure card it leads low, from the shortest suit until spades are broken and from the
// longest afterwards.
std::optional<Card> PlayerAI::LeadToWin(std::span<const Card> valid) const {
  if (const auto sure = PowerCard(valid, /*excludeSpades=*/false)) return sure;
  return Pick(valid, Lowest, Rules::brokenSpades ? OfLongestSuit : OfShortestSuit);
}

std::optional<Card> PlayerAI::FollowToWin(std::span<const Card> valid) const {
  const auto [winning, losing] = WinningAndLoosingCards(valid, context_->Slots());
  // A partner who bid Nil must be overtaken.
  const bool leaveItToPartner = IsMyPartnerWinning(context_->Slots()) && Partner().bid != 0;

  // The lowest card that wins is enough, which keeps the higher ones for later tricks.
  if (!winning.empty() && !leaveItToPartner) return Pick(winning, Lowest, OfLongestSuit);
  if (!losing.empty()) return Pick(losing, Lowest, OfShortestSuit, SpadeLast);
  // With valid cards to choose from, this is reached only if the partner is winning and every card
  // would overtake. The trick stays with the team either way, so a strong card goes.
  if (const auto sure = PowerCard(winning, /*excludeSpades=*/false)) return sure;
  return Pick(winning, Highest, OfLongestSuit);
}

std::optional<Card> PlayerAI::LeadToLose(std::span<const Card> valid) const {
  return Pick(valid, Lowest, OfLongestSuit, SpadeFirst);
}

// Sheds the most dangerous card that still loses or, when every card wins, the most dangerous one.
std::optional<Card> PlayerAI::FollowToLose(std::span<const Card> valid) const {
  const auto [winning, losing] = WinningAndLoosingCards(valid, context_->Slots());
  const bool mustWin = losing.empty();
  const std::vector<Card>& candidates = mustWin ? winning : losing;
  // When the trick must be taken, spades are passed over in the search for a sure card. If none is
  // found, the pick below takes the highest spade, or the highest card of the longest suit when
  // there is no spade.
  if (const auto sure = PowerCard(candidates, /*excludeSpades=*/mustWin)) return sure;
  return Pick(candidates, Highest, OfLongestSuit, SpadeFirst);
}

// Only the highest card of each suit is tested, because a lower one cannot be the top of its suit.
std::optional<Card> PlayerAI::PowerCard(std::span<const Card> cards, bool excludeSpades) const {
  std::vector<Card> powerCards;
  for (Card card : HighestCards(cards)) {
    if (excludeSpades && card.IsSpade()) continue;
    const std::vector<Faces>& stillOut = context_->RoundDeck().notPlayedCards.at(card.suit);
    context_->Log(std::to_string(stillOut.size()));
    // Relies on the list starting with its highest face. Equality passes, so a card that is itself
    // first in the list counts. The test for empty must come before `front()`.
    if (stillOut.empty() || card.face >= stillOut.front()) powerCards.push_back(card);
  }
  if (powerCards.empty()) return std::nullopt;
  // Pairs compare the spade flag first, so a lone spade beats a sure card from a suit of five.
  // Length decides only between the other suits.
  return std::ranges::max(powerCards, {}, [&](Card card) {
    return std::pair(card.IsSpade(), CountSuit(card.suit, cards));
  });
}

bool PlayerAI::IsMyPartnerWinning(const TableSlots& playedCards) const {
  const std::optional<Card>& partnersCard = playedCards[PartnerOf(player_->index)];
  if (!partnersCard) return false;
  // Removing the empty slots shifts positions, so the winner is compared with the partner's card
  // and not with a seat number.
  const std::vector<Card> trick = CloneAndRemoveNullFromList(playedCards);
  return trick[Rules::WinningCard(trick)] == *partnersCard;
}

}  // namespace Spades
