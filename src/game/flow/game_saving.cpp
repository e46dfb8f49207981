// Snapshots are taken in memory whenever the game is at rest: before each bid and each turn, and
// when a round has been scored or rewound. The latest reaches the file when the app is paused or
// the player leaves the table.

#include "app/adapter/jorvane_adapter.h"
#include "core/log/debug.h"
#include "game/flow/game.h"
#include "game/rules/rules.h"
#include "game/sheets/score_bar.h"
#include "game/table/table_cards_manager.h"
#include "game/table/ui_manager.h"
#include "game/table/ui_player.h"
#include "platform/engine/game_time.h"
#include "platform/engine/host.h"
#include "platform/formats/files.h"

namespace Spades {

using namespace Jorvane;

namespace {

std::filesystem::path SavedGamePath() {
  return CurrentHost().dataFolder / "LastGameState";
}

}  // namespace

// The error_code overload doesn't throw: if the file can't be examined, the answer is simply that
// there is no game to continue.
bool Game::continueLastGame() const {
  std::error_code ignored;
  return is_continue && std::filesystem::exists(SavedGamePath(), ignored);
}

void Game::SaveCurrentState() {
  // Only text in memory is replaced here. The tricks are written newest first, and Restore turns
  // them round again. The time played is what earlier sessions brought plus what has passed since
  // startTimeStamp: 120 seconds carried over and 30 since then are stored as 150.
  jsonSavedState = ToJsonText(
      CurrentGameState{.players = Seats(),
                       .deck = deck,
                       .firstPlayerToken = firstPlayerToken,
                       .dealerToken = dealerToken,
                       .currentPlayerToken = currentPlayerToken,
                       .playedCards = playedCards,
                       .scoreCalculator = scoreCalculator,
                       .currentBidder = currentBidder,
                       .state = state,
                       .blindBidEnabled = blindBidEnabled,
                       .trickHistoryList = {trickHistory.rbegin(), trickHistory.rend()},
                       .currentTrick = currentTrick,
                       .timePassed = static_cast<float>(Time::Scaled() - startTimeStamp) + duration,
                       .brokenSpades = Rules::brokenSpades,
                       .leadingCard = Rules::leadingCard,
                       .winningScore = Rules::winningScore,
                       .skipNilOrNotPopup = skipNilOrNotPopup});
  canSaveGame = true;
}

// Writes the latest snapshot, not the state of this moment, so a card in flight is not in the
// file. Without a snapshot it does nothing, and after a failed write it logs and returns before
// the adapter is told.
void Game::SaveCurrentStateOnDevice() {
  if (!canSaveGame) return;
  try {
    WriteFileAtomically(SavedGamePath(), jsonSavedState);
  } catch (const std::system_error& error) {
    return Debug::LogException(error, ExceptionSource::GM);
  }
  JorvaneAdapter::instance().GameStateSaved();
}

// The argument is ignored: the snapshot is written whichever value comes in.
void Game::OnApplicationPause(bool) {
  SaveCurrentStateOnDevice();
}

// A file that can't be read and one that can't be parsed end alike: the error is logged, the file
// set aside, the adapter's state cleared, and the empty result makes LoadCurrentState start a new
// game.
std::optional<CurrentGameState> Game::ReadSavedGame() {
  try {
    return ParseSavedGame(ReadFile(SavedGamePath()));
  } catch (const std::exception& error) {
    Debug::LogException(error, ExceptionSource::GM);
    SetFileAside(SavedGamePath());
    JorvaneAdapter::instance().ClearGameState();
    return std::nullopt;
  }
}

void Game::LoadCurrentState() {
  std::optional<CurrentGameState> saved = ReadSavedGame();
  if (!saved) {
    // With the flag cleared, continueLastGame is false and the coming round is not reported as a
    // resumed one.
    is_continue = false;
    return StartNewGame();
  }
  Restore(std::move(*saved));
  ShowRestoredSeats();

  // This also covers a game saved after the last bid: BiddingSequence then finds a bidder who has
  // bid and starts the play.
  if (state != RoundState::Playing) {
    ReportRoundStarted();
    BiddingSequence();
  } else if (IsRoundOver()) {
    // Its animation has been played and its result reported.
    ShowScoreSheet();
  } else {
    ResumeTrick();
  }
}

void Game::Restore(CurrentGameState saved) {
  // Must come first, since the lines below move parts out of saved. It also gives a pause right
  // after loading something to write.
  jsonSavedState = ToJsonText(saved);
  canSaveGame = true;
  startTimeStamp = Time::Scaled();
  // The clock restarts at zero on top of the saved time, so the next snapshot continues the old
  // total.
  duration = saved.timePassed;

  // The game keeps the options that it was started with.
  blindBidEnabled = saved.blindBidEnabled;
  Rules::winningScore = saved.winningScore;
  skipNilOrNotPopup = saved.skipNilOrNotPopup;

  SeatPlayers();
  for (Player& player : players) {
    // Assigns only the Seat part; the player's AI, partner and callback are left as they are.
    static_cast<Seat&>(player) = std::move(saved.players[player.index]);
    player.SortHand();
  }
  deck = std::move(saved.deck);
  playedCards = std::move(saved.playedCards);
  scoreCalculator = std::move(saved.scoreCalculator);
  trickHistory.assign(saved.trickHistoryList.rbegin(), saved.trickHistoryList.rend());
  currentTrick = std::move(saved.currentTrick);
  Rules::leadingCard = saved.leadingCard;
  // Goes through the setter, so that the illustration's manager is reset along with the flag.
  SetBrokenSpades(saved.brokenSpades);

  state = saved.state;
  firstPlayerToken = saved.firstPlayerToken;
  dealerToken = saved.dealerToken;
  currentPlayerToken = saved.currentPlayerToken;
  // The turn to bid must not have moved past a human who has yet to answer.
  const bool humanWasAsked =
      saved.currentBidder == NextSeat(kHumanSeat) && !players[kHumanSeat].HasBid();
  // BiddingSequence moves the turn on before it shows the popup. A saved bidder one past the
  // human, with no human bid, therefore means an unanswered popup, and the turn is set back so
  // that it is shown again.
  currentBidder = humanWasAsked ? kHumanSeat : saved.currentBidder;
}

void Game::ShowRestoredSeats() {
  uiManager->scoreBar->UpdateScores();
  uiManager->RefillPlayerHands();
  const bool playing = state == RoundState::Playing;
  for (const Player& player : players) {
    // A hand is turned up only once its seat has bid, so a human still to bid gets the cards face
    // down.
    uiManager->UpdatePlayersHand(player.hand, /*flippedUp=*/player.HasBid(), player.index);
    if (!player.HasBid()) continue;
    UIPlayer& view = *uiManager->uiPlayers[player.index];
    view.SetBidGoal(std::to_string(player.bid), /*animated=*/!playing);
    if (playing) view.SetBidWon(std::to_string(player.currentBidsWon));
  }
}

void Game::ResumeTrick() {
  for (int seat = 0; seat < kSeats; ++seat) uiManager->tableCards->SetCard(seat, playedCards[seat]);
  uiManager->ShowCheatButtons();
  ReportRoundStarted();
  // A trick that has its winner is finished: the next one begins, which also clears the cards just
  // laid out.
  if (currentTrick->winner != kNobody) return StartNewTrick();
  uiManager->ShowWhoIfPlaying(currentPlayerToken);
  // Called directly instead of through BeginTurn, so a resumed turn starts without the usual
  // delay.
  PlayerPlays();
}

}  // namespace Spades
