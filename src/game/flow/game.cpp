/*
 * Sets a game up and provides the means by which its steps follow each other. `OnCreate` reads the
 * options and settles whether a saved game is continued; `OnStart` then restores it or seats the
 * players and begins. Replacing the game goes through the adapter, after a finished one has been
 * reported. Steps are chained by delays and by callbacks, which check the interruption count
 * shared with the rewinding code.
 */
#include "game/flow/game.h"

#include "app/adapter/jorvane_adapter.h"
#include "game/rules/rules.h"
#include "game/sheets/score_bar.h"
#include "game/table/ui_manager.h"
#include "platform/engine/waits.h"

namespace Spades {

using namespace Jorvane;

Game::Game() {
  // Set in the constructor, so the game can be found before its `OnCreate` has run.
  Manager = this;
}

void Game::OnCreate() {
  JorvaneAdapter& adapter = JorvaneAdapter::instance();
  blindBidEnabled = JorvaneAdapter::GetBool("BlindNil");
  Rules::winningScore = JorvaneAdapter::GetInt("WinningScore");
  uiManager->SetDoubleTap();

  is_continue = adapter.launchedGame.isContinue;
  // Looked at now, so that a game which cannot be continued is reported as the new one it becomes.
  if (continueLastGame() && !ReadSavedGame()) is_continue = false;

  JorvaneAdapter::OnGameOptionModifiedEvent.Subscribe(*this, &Game::OnGameOptionModified);
  // Has to follow the look at the saved file, which may still turn a continued game into a new
  // one.
  adapter.NewGameStarted(continueLastGame());
  JorvaneAdapter::OnEndAnimationComplete.Subscribe(*this, &Game::OnEndAnimationComplete);
}

void Game::OnStart() {
  DisableTurnControls();
  if (continueLastGame()) {
    AtEndOfFrame(&Game::LoadCurrentState);
  } else {
    StartNewGame();
  }
}

void Game::StartNewGame() {
  // The seats come first because the teams are built from them, and the score bar needs the teams.
  SeatPlayers();
  scoreCalculator.InitializeTeams(Seats());
  uiManager->scoreBar->UpdateScores();
  StartNewGameSequence();
}

void Game::SeatPlayers() {
  players.clear();
  for (int seat = 0; seat < kSeats; ++seat) players.emplace_back(seat, LevelOf(seat), *this);
  // A second loop, because a partner may have a higher seat and must exist before its address is
  // taken. Adding to the end of a deque does not move the players already in it.
  for (Player& player : players) {
    player.partner = &players[PartnerOf(player.index)];
    player.playedCallback = [this](Card card) { PlayerPlayedCard(card); };
  }
  players[kHumanSeat].InitializePlayerHandButtons();
}

int Game::LevelOf(int seat) const {
  return TeamOf(seat) == TeamOf(kHumanSeat) ? PlayerAI::kMaxLevel : AILvl;
}

// Copies the seat part of each player, so later changes to the players do not show in the result.
std::vector<Seat> Game::Seats() const {
  return {players.begin(), players.end()};
}

// The other options hold for a whole game.
void Game::OnGameOptionModified(const std::string& name) {
  if (name == "DoubleTap") uiManager->OnClickDoubleTap();
}

void Game::RequestStartNewGame() {
  ReportGameIfOver();
  NewGame();
}

void Game::NewGame() {
  canSaveGame = false;
  JorvaneAdapter::instance().StartNewGameWithCurrentMode();
}

void Game::ReportGameIfOver() {
  // A game given up midway is not reported as completed.
  if (!scoreCalculator.IsGameOver()) return;
  JorvaneAdapter::instance().GameCompleted(scoreCalculator.teams[0].OverallPoints(),
                                           /*durationSeconds=*/0, scoreCalculator.IsGameWon());
}

Task<> Game::After(float seconds, Step step) {
  co_await Delay(seconds);
  (this->*step)();
}

Task<> Game::AtEndOfFrame(Step step) {
  co_await EndOfFrame();
  (this->*step)();
}

// The count is captured when the callback is made: if it was 2 and `Interrupt` has since made it
// 3, the step is skipped. The `Ref` covers a game that has been destroyed by then.
std::function<void()> Game::Then(Step step) {
  return [self = Ref(this), step, interruptions = interruptions_] {
    if (self && self->interruptions_ == interruptions) ((*self).*step)();
  };
}

}  // namespace Spades
