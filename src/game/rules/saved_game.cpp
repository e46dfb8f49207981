/*
 * Parses a saved game and refuses it unless its parts agree with one another. The checks run from
 * the seats and tokens to the bidding, the cards, the tricks and the score, and the first failure
 * throws. Their order matters: later ones index by seat and token without looking again, and the
 * tricks are compared with played cards that have already been proved distinct.
 */
#include "game/rules/saved_game.h"

#include <algorithm>
#include <string>

namespace Spades {
namespace {

// Far beyond any game, and far enough from the limits of `int` to add to safely.
constexpr int kLargestTotal = 1'000'000;

void Require(bool condition, std::string_view what) {
  if (!condition) throw ImpossibleGame("The saved game is no possible game: " + std::string(what));
}

bool Within(int value, int low, int high) {
  return value >= low && value <= high;
}
bool IsSeat(int token) {
  return Within(token, 0, kSeats - 1);
}

void Append(std::vector<Card>& cards, const std::vector<Card>& more) {
  cards.insert(cards.end(), more.begin(), more.end());
}

void CheckSeats(const CurrentGameState& game) {
  Require(game.players.size() == kSeats && game.playedCards.size() == kSeats,
          "there must be four seats");
  for (int index = 0; index < kSeats; ++index) {
    const Seat& seat = game.players[index];
    Require(seat.index == index, "the seats are out of order");
    Require(Within(seat.bid, Seat::kNoBid, kCardsPerHand), "a bid is out of range");
    Require(seat.HasBid() || game.state != RoundState::Playing, "a seat plays without a bid");
  }
  for (int token :
       {game.firstPlayerToken, game.dealerToken, game.currentPlayerToken, game.currentBidder}) {
    Require(IsSeat(token), "a token is out of range");
  }
}

// Before the play the seats bid in turn from the dealer's, up to the one that bids next. The human
// may still be answering once the turn has passed on.
void CheckBidding(const CurrentGameState& game) {
  if (game.state == RoundState::Playing) return;
  // Adding `kSeats` keeps the remainder from going negative: dealer 3 and bidder 0 give (0 - 3 +
  // 4) % 4 = 1, so only seat 3 has been asked.
  const int turns = (game.currentBidder - game.dealerToken + kSeats) % kSeats;
  const bool anyBid = std::ranges::any_of(game.players, &Seat::HasBid);
  // Zero turns means either that nobody has bid or that the turn has gone full circle; a bid from
  // any seat tells that it is the second case.
  const int asked = turns == 0 && anyBid ? kSeats : turns;
  for (int turn = 0; turn < kSeats; ++turn) {
    const Seat& seat = game.players[(game.dealerToken + turn) % kSeats];
    // With dealer 2 and bidder 1, seats 2, 3 and 0 have been asked; only seat 0, the last of them,
    // may still lack a bid.
    const bool answering = seat.index == kHumanSeat && turn == asked - 1 && !seat.HasBid();
    Require(seat.HasBid() == (turn < asked) || answering, "a seat bid out of turn");
  }
}

void CheckCards(const CurrentGameState& game) {
  Deck expected;
  std::vector<Card> cards = game.deck.playedCards;
  for (const Seat& seat : game.players) Append(cards, seat.hand);
  // A fresh deck supplies the full set, so one comparison catches missing, doubled and foreign
  // cards whatever their order.
  Require(std::ranges::is_permutation(cards, expected.deck), "there must be 52 distinct cards");

  // Replaying the plays on the fresh deck rebuilds the record to compare with. The match is exact:
  // each suit needs its entry, highest face first, even when no face is left in it.
  for (Card card : game.deck.playedCards) expected.AcknowledgePlayedCard(card);
  Require(game.deck.notPlayedCards == expected.notPlayedCards,
          "the unplayed faces are not those in the hands");
}

void CheckTrick(const Trick& trick) {
  Require(IsSeat(trick.firstPLayerToken) && IsSeat(trick.dealerToken),
          "a trick's token is out of range");
  Require(trick.playerOrder.size() == trick.playedCards.size(), "a card was played by nobody");
  // Seats must follow one another from the first: first seat 3 allows 3, 0, 1, 2. This also keeps
  // each seat number in range for use as an index.
  int seat = trick.firstPLayerToken;
  for (int player : trick.playerOrder) {
    Require(player == seat, "a seat played out of turn");
    seat = NextSeat(seat);
  }
}

// The table must show the trick in progress, and the turn must be the next seat's.
void CheckOpenTrick(const CurrentGameState& game, const Trick& trick) {
  CheckTrick(trick);
  const int played = static_cast<int>(trick.playedCards.size());
  // With seat 3 first and two cards played, the turn is (3 + 2) % 4 = 1. Four cards would be a
  // finished trick, which needs a winner.
  Require(played < kSeats && game.firstPlayerToken == trick.firstPLayerToken &&
              game.currentPlayerToken == (trick.firstPLayerToken + played) % kSeats,
          "it is the wrong seat's turn");

  TableSlots slots(kSeats);
  for (int i = 0; i < played; ++i) slots[trick.playerOrder[i]] = trick.playedCards[i];
  // The last trick of a round stays in the slots until the next deal.
  Require(game.playedCards == slots || game.trickHistoryList.size() == kCardsPerHand,
          "the table does not show the trick");
  // Before the first card both sides are empty, so a leading card left over from an earlier trick
  // fails.
  Require(game.leadingCard == slots[trick.firstPLayerToken], "the leading card was not led");
}

void CheckPlays(const CurrentGameState& game) {
  std::vector<Trick> tricks = game.trickHistoryList;
  for (const Trick& trick : tricks) {
    CheckTrick(trick);
    Require(trick.playedCards.size() == kSeats && IsSeat(trick.winner), "a trick is unfinished");
  }

  if (game.state != RoundState::Playing) {
    Require(tricks.empty(), "tricks were played before the bidding ended");
  } else {
    Require(game.currentTrick.has_value(), "the current trick is missing");
    if (game.currentTrick->winner == kNobody) {
      CheckOpenTrick(game, *game.currentTrick);
      // The open trick counts with the finished ones from here on, as its cards have left the
      // hands too.
      tricks.push_back(*game.currentTrick);
    } else {
      Require(game.currentPlayerToken == game.firstPlayerToken, "it is the wrong seat's turn");
    }
  }

  std::vector<Card> cards;
  std::vector<int> players;
  for (const Trick& trick : tricks) {
    Append(cards, trick.playedCards);
    players.insert(players.end(), trick.playerOrder.begin(), trick.playerOrder.end());
  }
  Require(std::ranges::is_permutation(cards, game.deck.playedCards),
          "the played cards are not those in the tricks");
  for (const Seat& seat : game.players) {
    // After three plays a hand must hold ten cards. Before the play there are no tricks, so each
    // hand must hold all 13.
    Require(std::ssize(seat.hand) + std::ranges::count(players, seat.index) == kCardsPerHand,
            "a seat was not dealt 13 cards");
    // An open trick's winner is `kNobody`, which matches no seat, so it adds to nobody's count.
    Require(seat.currentBidsWon == std::ranges::count(tricks, seat.index, &Trick::winner),
            "a seat's tricks do not add up");
  }
}

void CheckScore(const CurrentGameState& game) {
  const ScoreCalculator& score = game.scoreCalculator;
  Require(score.teams.size() == kTeams, "there must be two teams");
  Require(score.currentRound > 0 || game.trickHistoryList.size() < kCardsPerHand,
          "the finished round has no score");
  for (int index = 0; index < kTeams; ++index) {
    const TeamScoreData& team = score.teams[index];
    Require(std::ranges::equal(team.playersInTeam, std::array{index, PartnerOf(index)}, {},
                               &PlayerScoreData::playerIndex),
            "a team has the wrong seats");
    // One record for each round also rules out a negative `currentRound`.
    Require(std::ssize(team.teamScorePerRound) == score.currentRound,
            "a team's rounds do not add up");
    for (const TeamScorePerRound& round : team.teamScorePerRound) {
      for (int value : {round.overallPoints, round.overallBags, round.penalty, round.nilPoints}) {
        Require(Within(value, -kLargestTotal, kLargestTotal), "a score is out of range");
      }
    }
  }
}

}  // namespace

void ValidateSavedGame(const CurrentGameState& game) {
  Require(game.state >= RoundState::Dealt && game.state <= RoundState::Playing,
          "the state is out of range");
  CheckSeats(game);
  CheckBidding(game);
  CheckCards(game);
  CheckPlays(game);
  CheckScore(game);
}

CurrentGameState ParseSavedGame(std::string_view json) {
  auto game = Jorvane::FromJsonText<CurrentGameState>(json);
  ValidateSavedGame(game);
  return game;
}

}  // namespace Spades
