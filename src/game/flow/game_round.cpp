// A round's two ends: the deal and the bidding, and the scoring.

#include "app/adapter/jorvane_adapter.h"
#include "content/localization/localization_controller.h"
#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/engine/game_time.h"
#include "platform/engine/random.h"
#include "platform/widgets/selectable.h"

namespace Spades {

using namespace Jorvane;

void Game::RequestStartNewRound() {
  JorvaneAdapter::instance().StartNewRound(Then(&Game::StartNewGameSequence));
}

// Starts a round after RequestStartNewRound has been answered. The order matters: the old table is
// cleared before the new deal, the dealer is settled before DealCards reads the token, and the
// bidding waits until the deal has been shown.
void Game::StartNewGameSequence() {
  startTimeStamp = Time::Scaled();
  // The history doubles as the round's trick counter: PlayerPlays takes an empty one for the first
  // trick, and IsRoundOver compares its size with the hand.
  trickHistory.clear();
  uiManager->trickHistoryBtn->SetInteractable(false);
  uiManager->HideCheatButtons();

  ClearTable();
  uiManager->RefillPlayerHands();
  uiManager->uiPlayers[kHumanSeat]->FlipAllCardsDown();
  uiManager->ClearBids();

  // The first round draws a dealer at random; later ones pass the deal to the next seat.
  dealerToken = dealerToken == kNobody ? Random::Range(0, kSeats) : NextSeat(dealerToken);
  DealCards();
  // A snapshot in any state but Playing is resumed at the bidding by LoadCurrentState.
  state = RoundState::Dealt;
  ReportRoundStarted();
  AtEndOfFrame(&Game::ShowDeal);
}

// The first card goes to seat 0 whoever deals; the dealer bids first and leads.
void Game::DealCards() {
  for (Player& player : players) player.Reset();
  deck.Reset([](int count) { return Random::Range(0, count); });
  // The loop has no card count: it ends when DealCard returns an empty optional.
  for (int seat = 0; const std::optional<Card> card = deck.DealCard(); seat = NextSeat(seat)) {
    players[seat].TakeCard(*card);
  }
  for (Player& player : players) player.SortHand();

  currentBidder = firstPlayerToken = currentPlayerToken = dealerToken;
  Rules::leadingCard.reset();
  SetBrokenSpades(false);
}

void Game::ShowDeal() {
  uiManager->GivePlayerCardsFromDeck(players[kHumanSeat].hand, Then(&Game::BiddingSequence));
}

// The adapter has to be told before is_continue is cleared, because continueLastGame reads that
// flag. A resumed game is thus reported as such once, and its next round as new.
void Game::ReportRoundStarted() {
  AILvl = JorvaneAdapter::instance().NewRoundStarted(/*isResume=*/continueLastGame());
  is_continue = false;
  for (Player& player : players) player.SetAILevel(LevelOf(player.index));
}

// Handles one bidder per call and is run again through PlayerFinishedBidding. When the turn comes
// back to a seat that has bid, the circle is complete and play starts.
void Game::BiddingSequence() {
  // Taken before the turn moves on, so a restored game asks this same bidder again.
  SaveCurrentState();
  Player& bidder = players[currentBidder];
  if (bidder.HasBid()) return StartGameSequence();

  currentBidder = NextSeat(currentBidder);
  if (bidder.index == kHumanSeat) {
    state = RoundState::Bidding;
    // The chain stops here for the human; PlayerFinishedBidding sets it going again.
    uiManager->ShowBidPopup();
  } else {
    bidder.ChooseBid();
    uiManager->uiPlayers[bidder.index]->SetBidGoal(std::to_string(bidder.bid), /*animated=*/true);
    PlayerFinishedBidding();
  }
}

void Game::PlayerFinishedBidding() {
  After(UIManager::animations.biddingDelay, &Game::BiddingSequence);
}

bool Game::IsRoundOver() const {
  return trickHistory.size() == kCardsPerHand;
}

// Scores first, so that the snapshot holds the result. On loading, the full history leads straight
// to the score sheet and the round is not scored twice.
void Game::EndRound() {
  scoreCalculator.ScoreRound(Seats());
  SaveCurrentState();
  RequestEndAnimation();
}

// A win shows the team's bonus, if it had one, and a loss its penalty.
void Game::RequestEndAnimation() {
  const bool isEndGame = scoreCalculator.IsGameOver();
  const bool isWon = isEndGame ? scoreCalculator.IsGameWon() : scoreCalculator.IsRoundWon();
  const TeamScorePerRound& round = scoreCalculator.teams[0].ReturnLastRoundScore();
  const int bonus = round.ReturnBonusScore();

  std::string message;
  std::string additional;
  // A bonus of 100 in a won round gives the bonus name as message and "+100" beside it. A penalty
  // in a lost round goes wholly into the additional text, where the number brings its own minus
  // sign. Otherwise both texts stay empty.
  if (isWon && bonus > 0 && round.bonusType != BonusType::none) {
    message = GetBonusType(round.bonusType);
    additional = fmt::format("+{}", bonus);
  } else if (!isWon && bonus < 0) {
    additional = fmt::format("<size=20>{} \n {}", GetBonusType(round.bonusType), bonus);
  }

  // Set before the request, so that a completion arriving during the call is still accepted.
  awaitingEndAnimation_ = true;
  JorvaneAdapter::instance().RequestEndAnimation(isEndGame, isWon, message, additional);
}

void Game::OnEndAnimationComplete() {
  // The animation outlives the table, so this may be the end of an earlier game's.
  if (!std::exchange(awaitingEndAnimation_, false)) return;
  JorvaneAdapter::instance().RoundCompleted(scoreCalculator.IsRoundWon());
  ShowScoreSheet();
}

void Game::ShowScoreSheet() {
  if (scoreCalculator.IsGameOver()) {
    uiManager->ShowGameOverPopUp();
  } else {
    uiManager->ShowEndRoundPopUp();
  }
}

// A type without an entry, such as none, yields an empty string.
std::string Game::GetBonusType(BonusType type) {
  static const std::map<BonusType, std::string> keys{
      {BonusType::nilBidBonus, "GM_EndAnimation_NilBidBonus"},
      {BonusType::blindNilBonus, "GM_EndAnimation_BlindNilBonus"},
      {BonusType::nilBidFail, "GM_EndAnimation_NilBidFail"},
      {BonusType::blindNilFail, "GM_EndAnimation_BlindNilFail"},
      {BonusType::tenBagPenalty, "GM_EndAnimation_TenBagPenalty"},
      {BonusType::bonusPenalty, "GM_EndAnimation_BonusPenalty"}};
  const auto key = keys.find(type);
  if (key == keys.end()) return "";
  return JV_LocalizationController::GetString(key->second, {EnumName(type)});
}

}  // namespace Spades
