/*
 * Builds two unfinished games, one in its second trick and one in the bidding, and checks how such
 * games are stored, read and validated. The first must survive a trip through JSON text unchanged.
 * For the refusals a fresh game is built, one lambda alters it, and ValidateSavedGame must throw
 * ImpossibleGame with a fitting message. The builders have to keep seats, hands, deck, tricks and
 * scores in agreement, or a case could fail for a reason other than its own.
 */
#include "game/rules/saved_game.h"

#include <gmock/gmock.h>

#include "support/cards.h"

namespace Spades {
namespace {

using testing::HasSubstr;

// Each seat holds one suit. Seat 3 has trumped the first trick and led to the second.
CurrentGameState SecondTrick() {
  CurrentGameState game{.firstPlayerToken = 3, .state = RoundState::Playing, .winningScore = 250};
  for (int index = 0; index < kSeats; ++index) {
    Seat& seat = game.players.emplace_back(Seat{.index = index, .bid = 3});
    while (seat.hand.size() < kCardsPerHand) seat.TakeCard(*game.deck.DealCard());
  }
  game.scoreCalculator.InitializeTeams(game.players);

  // Seat 0 led the 2D and seat 3 won with the 2S, so the winner is 3, and seat 3's count of tricks
  // below has to be 1 to agree.
  game.trickHistoryList = {{CardsOf("2D 2H 2C 2S"), {0, 1, 2, 3}, CardOf("2D"), 0, 0, 3, false}};
  game.players[3].currentBidsWon = 1;
  game.currentTrick = {CardsOf("AS"), {3}, CardOf("AS"), 3, 0, kNobody, true};
  // One slot for each seat, empty for those yet to play. The inner assignment also sets the game's
  // leading card, so the two cannot differ.
  game.playedCards = {{}, {}, {}, game.leadingCard = CardOf("AS")};
  // Played cards leave both the deck's unplayed faces and the hands: seats 0 to 2 keep twelve
  // cards, seat 3 eleven.
  for (Card card : CardsOf("2D 2H 2C 2S AS")) {
    game.deck.AcknowledgePlayedCard(card);
    for (Seat& seat : game.players) std::erase(seat.hand, card);
  }
  return game;
}

TEST(SavedGame, KeepsItsStoredFormAndReadsBack) {
  const std::string json = Jorvane::ToJsonText(SecondTrick());
  // Key names count to the letter, even the odd capital in firstPLayerToken, since a renamed key
  // would change the stored form.
  for (const char* piece :
       {R"({"players":[{"index":0,"hand":[{"face":3,"suit":1},)",
        R"("bid":3,"currentBidsWon":0,"name":null,"blindBid":0})",
        R"("deck":{"number_of_cards":52,"playedCards":[{"face":2,)",
        R"("notPlayedCards":{"Clubs":[14,13,12,11,10,9,8,7,6,5,4,3],"Diamonds":[14,)",
        R"("playedCards":[null,null,null,{"face":14,"suit":4}],"scoreCalculator":{"teams":[)",
        R"({"playerIndex":2,"playerName":null}],"OverallPoints":0,"OverallBags":0})",
        R"("state":3,"blindBidEnabled":false,"trickHistoryList":[)",
        R"("firstPLayerToken":3,"dealerToken":0,"winner":-1,)",
        R"("leadingCard":{"face":14,"suit":4},"winningScore":250,"skipNilOrNotPopup":false})"}) {
    EXPECT_THAT(json, HasSubstr(piece));
  }
  EXPECT_EQ(Jorvane::ToJsonText(ParseSavedGame(json)), json);

  // A file written without the last member reads as the same game.
  std::string older = json;
  // The piece is 26 characters long with its leading comma, so what remains is still valid JSON;
  // the missing member must read as false.
  older.replace(older.find(R"(,"skipNilOrNotPopup":false)"), 26, "");
  EXPECT_EQ(Jorvane::ToJsonText(ParseSavedGame(older)), json);
}

TEST(SavedGame, AGameThatCannotHaveHappenedIsRefused) {
  using Game = CurrentGameState;
  // One change can break a single rule: swapping the hands of seats 0 and 3 keeps the 52 cards
  // distinct, yet seat 0 then has eleven cards and one played, which makes twelve.
  const std::pair<const char*, void (*)(Game&)> cases[] = {
      {"four seats", [](Game& g) { g.players.pop_back(); }},
      {"four seats", [](Game& g) { g.playedCards.clear(); }},
      {"out of order", [](Game& g) { g.players[1].index = 7; }},
      {"without a bid", [](Game& g) { g.players[1].WithdrawBid(); }},
      {"token", [](Game& g) { g.currentBidder = 4; }},
      {"token", [](Game& g) { g.trickHistoryList[0].dealerToken = -1; }},
      {"state", [](Game& g) { g.state = RoundState{0}; }},
      {"52 distinct", [](Game& g) { g.players[0].hand[0] = CardOf("KS"); }},
      {"52 distinct", [](Game& g) { g.players[0].hand[0].face = Faces{99}; }},
      {"unplayed faces", [](Game& g) { g.deck.notPlayedCards.erase(Suits::Hearts); }},
      {"13 cards", [](Game& g) { std::swap(g.players[0].hand, g.players[3].hand); }},
      {"missing", [](Game& g) { g.currentTrick.reset(); }},
      {"out of turn", [](Game& g) { g.currentTrick->playerOrder = {9}; }},
      {"wrong seat's turn", [](Game& g) { g.currentPlayerToken = 3; }},
      {"does not show", [](Game& g) { g.playedCards[3].reset(); }},
      {"unfinished", [](Game& g) { g.trickHistoryList[0].winner = kNobody; }},
      {"before the bidding", [](Game& g) { g.state = RoundState::Bidding; }},
      {"two teams", [](Game& g) { g.scoreCalculator.teams.clear(); }},
      {"wrong seats", [](Game& g) { g.scoreCalculator.teams[0].playersInTeam.clear(); }},
      {"rounds", [](Game& g) { g.scoreCalculator.currentRound = 2; }}};
  for (const auto& [reason, spoil] : cases) {
    Game game = SecondTrick();
    spoil(game);
    // The message is matched as well, so a game refused by some other rule does not pass.
    EXPECT_THAT([&] { ValidateSavedGame(game); },
                testing::ThrowsMessage<ImpossibleGame>(HasSubstr(reason)));
  }
}

// Seat 2 deals; seats 2 and 3 have bid, and the human is asked.
CurrentGameState HumanToBid() {
  CurrentGameState game{.dealerToken = 2, .currentBidder = 0, .state = RoundState::Bidding};
  for (int index = 0; index < kSeats; ++index) {
    Seat& seat =
        game.players.emplace_back(Seat{.index = index, .bid = index >= 2 ? 3 : Seat::kNoBid});
    while (seat.hand.size() < kCardsPerHand) seat.TakeCard(*game.deck.DealCard());
  }
  game.scoreCalculator.InitializeTeams(game.players);
  game.playedCards.resize(kSeats);
  return game;
}

TEST(SavedGame, TheBidsMustHaveComeInTurnFromTheDealer) {
  using Game = CurrentGameState;
  // The flag says whether the game is valid. Bids come in the order 2, 3, 0, 1, so a gap at seat 3
  // is refused, and so is a bid by seat 1 before seat 0. With seats 2 and 3 done, the turn may
  // stand at 0 or already at 1, but not at 2.
  const std::pair<bool, void (*)(Game&)> cases[] = {
      {true, [](Game&) {}},
      {false, [](Game& g) { g.players[3].WithdrawBid(); }},
      {false, [](Game& g) { g.players[1].bid = 4; }},
      // The human has been asked, and the turn has passed on.
      {true, [](Game& g) { g.currentBidder = 1; }},
      {false, [](Game& g) { g.currentBidder = 2; }},
      // Before anyone has bid, and once everyone has.
      {true,
       [](Game& g) {
         for (Seat& seat : g.players) seat.WithdrawBid();
         g.currentBidder = 2;
       }},
      {true, [](Game& g) {
         // With four bids in, the turn has come round to the dealer again.
         for (Seat& seat : g.players) seat.bid = 2;
         g.currentBidder = 2;
       }}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Game game = HumanToBid();
    cases[i].second(game);
    if (cases[i].first) {
      EXPECT_NO_THROW(ValidateSavedGame(game)) << "case " << i;
    } else {
      EXPECT_THAT([&] { ValidateSavedGame(game); },
                  testing::ThrowsMessage<ImpossibleGame>(HasSubstr("out of turn")))
          << "case " << i;
    }
  }
}

TEST(SavedGame, ATextThatIsNoGameIsRefused) {
  for (const char* text : {"", "null", "{}", "[1]", R"({"players":[{"index":)"}) {
    EXPECT_ANY_THROW(ParseSavedGame(text)) << text;
  }
}

}  // namespace
}  // namespace Spades
