#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/rules/card.h"
#include "game/rules/deck.h"
#include "game/rules/seat.h"
#include "game/rules/trick.h"

namespace Spades {

// What a computer player sees of the game, and what it needs from the world around it.
class AIContext {
 public:
  virtual ~AIContext() = default;

  virtual const Seat& SeatAt(int index) const = 0;
  virtual const Deck& RoundDeck() const = 0;
  virtual const TableSlots& Slots() const = 0;
  // The seat that leads the trick in progress.
  virtual int Leader() const = 0;

  // Uniform from 0 to `count` - 1.
  virtual int RandomBelow(int count) = 0;
  // By level, the percentage of cards chosen by strategy. May be short or empty.
  virtual std::vector<int> StrategyChances() const = 0;
  virtual void Log(const std::string& line) const = 0;
};

// The computer player of one seat. The lower its level, the further off its bids are and the more
// often it plays a random card. It keeps no state of its own.
class PlayerAI {
 public:
  static constexpr int kMaxLevel = 4;

  // The level is clamped to 0..kMaxLevel. The seat and the context must outlive the AI; an AI
  // without a seat must not be asked anything.
  PlayerAI(int level, const Seat* player, AIContext& context);

  int level() const { return level_; }

  // The bid for the seat's hand; 0 is Nil.
  int GuessBids() const;

  // The valid card to play now. It stays in the hand, which must not be empty.
  Card chooseCardToPlay() const;

  // A card that is the highest of its suit still out: a spade if possible, otherwise from the
  // longest suit.
  std::optional<Card> PowerCard(std::span<const Card> cards, bool excludeSpades) const;

  bool IsMyPartnerWinning(const TableSlots& playedCards) const;

 private:
  int StrategyChance() const;
  bool NeedsTricks() const;
  const Seat& Partner() const { return context_->SeatAt(PartnerOf(player_->index)); }

  std::optional<Card> LeadToWin(std::span<const Card> valid) const;
  std::optional<Card> FollowToWin(std::span<const Card> valid) const;
  std::optional<Card> LeadToLose(std::span<const Card> valid) const;
  std::optional<Card> FollowToLose(std::span<const Card> valid) const;

  int level_;
  const Seat* player_;
  AIContext* context_;
};

}  // namespace Spades
