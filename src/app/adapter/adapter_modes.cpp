/*
 * Starts, continues and offers the game modes that the settings list as buttons. A mode is known
 * by its index in the full button list, which also names its pending flag in the preferences. Both
 * ways into a game, ContinueGame and StartNewGameWithMode, first record the choice in
 * launchedGame, then ask for an interstitial with EnterGameplay as the callback, and then trigger
 * their conditions. The methods for the current mode read launchedGame back, so they depend on an
 * earlier launch having filled it.
 */
#include <algorithm>
#include <stdexcept>

#include "app/adapter/jorvane_adapter.h"
#include "app/states/main_states.h"
#include "app/states/state_manager.h"
#include "core/settings/game_settings.h"
#include "engagement/conditions/condition_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/engine/preferences.h"
#include "platform/engine/waits.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "userdata/version_migrator.h"

namespace Jorvane {
namespace {

const std::vector<MainMenuGameButton>& Buttons() {
  return JV_GameSettings::Get().gameButtons;
}

// The buttons that are modes of their own.
std::vector<MainMenuGameButton> Modes() {
  // A filtered copy, so its positions are not game mode indexes. With a continue button at 0 and
  // two modes after it, the first mode is 0 here but 1 in Buttons(); IndexOf turns a button back
  // into its index.
  auto modes = Buttons();
  std::erase_if(modes, [](const MainMenuGameButton& button) { return button.isContinue; });
  return modes;
}

int IndexOf(const MainMenuGameButton& button) {
  // Compares by value, so of two equal buttons the first one's index is returned.
  const auto found = std::ranges::find(Buttons(), button);
  if (found == Buttons().end()) throw std::out_of_range("The settings have no such game button");
  return static_cast<int>(found - Buttons().begin());
}

// Forced, because the home screen that is reached from the table is still in the gameplay state.
void EnterGameplay() {
  StateManager::instance().SetState<GameplayState>(true);
}

}  // namespace

bool JorvaneAdapter::IsSingleModeGame() {
  return Modes().size() == 1;
}

bool JorvaneAdapter::GameModeHasPendingState(int gameModeIndex) {
  return Preferences::GetInt(GetGameModePendingAlias(gameModeIndex)) == 1;
}

int JorvaneAdapter::GetFirstGameModeInProgress() {
  for (int i = 0; i < std::ssize(Buttons()); ++i) {
    if (!Buttons()[i].isContinue && GameModeHasPendingState(i)) return i;
  }
  // No mode is pending; ContinueFirstGameModeInProgress then does nothing.
  return -1;
}

void JorvaneAdapter::ClearGameState() {
  // Clears the flag of whichever mode launchedGame holds, so launchedGame has to be set
  // beforehand.
  Preferences::SetInt(GetGameModePendingAlias(launchedGame.gameModeIndex), 0);
}

void JorvaneAdapter::ContinueFirstGameModeInProgress() {
  if (const int mode = GetFirstGameModeInProgress(); mode >= 0) ContinueGame(mode);
}

void JorvaneAdapter::ContinueGame(int gameModeIndex) {
  // An index outside the list throws here, before launchedGame is changed.
  const MainMenuGameButton& button = Buttons().at(gameModeIndex);
  launchedGame = {true, button.gameType, gameModeIndex, button.optionalParameters};
  JV_AdController::instance().RequestInterstitial(InterstitialPlacement::I3, EnterGameplay);
  JV_ConditionController::TriggerConditions(TriggerLocation::GAME_CONTINUE);
}

void JorvaneAdapter::ForceContinueOrStartDefaultGameMode() {
  // Without a prompt this always takes the continue path, whether or not the mode is pending. It
  // throws if the settings hold no mode besides continue buttons.
  StartOrContinueModeFromButton(Modes().at(0), false);
}

void JorvaneAdapter::StartOrContinueModeFromButton(const MainMenuGameButton& gameButton,
                                                   bool promptToContinue) {
  StartOrContinueGameMode(IndexOf(gameButton), promptToContinue);
}

void JorvaneAdapter::StartOrContinueCurrentMode() {
  StartOrContinueGameMode(launchedGame.gameModeIndex, true);
}

void JorvaneAdapter::StartOrContinueGameMode(int gameModeIndex, bool promptToContinue) {
  const MainMenuGameButton& button = Buttons().at(gameModeIndex);
  // With a single mode the prompt is skipped even when asked for, and the answer is taken as yes.
  if (!promptToContinue || IsSingleModeGame()) return OnRequestToContinueGameResult(true, button);
  // The callback holds a bare pointer to this adapter, which must still exist when the player
  // answers.
  DialogCanvasController::RequestContinueGamePrompt(
      button, std::bind_front(&JorvaneAdapter::OnRequestToContinueGameResult, this),
      GameModeHasPendingState(gameModeIndex), true);
}

void JorvaneAdapter::OnRequestToContinueGameResult(bool continueResult,
                                                   const MainMenuGameButton& gameButton) {
  continueResult ? ContinueGame(IndexOf(gameButton)) : StartNewGameWithModeFromButton(gameButton);
}

void JorvaneAdapter::StartNewGameWithModeFromButton(const MainMenuGameButton& gameButton) {
  StartNewGameWithMode(gameButton.gameType, IndexOf(gameButton), gameButton.optionalParameters);
}

void JorvaneAdapter::StartNewGameWithMode(GameStartedType gameType, int gameModeIndex,
                                          std::string optionalParameters) {
  // Set before ClearGameState, which would otherwise clear the flag of the mode played previously.
  launchedGame = {false, gameType, gameModeIndex, std::move(optionalParameters)};
  ClearGameState();
  StartGameScene(true);
  JV_ConditionController::TriggerConditions(TriggerLocation::GAME_START);
}

void JorvaneAdapter::StartNewGameWithCurrentMode() {
  // The parameters are taken by value, so the text is copied before launchedGame is overwritten.
  StartNewGameWithMode(launchedGame.gameType, launchedGame.gameModeIndex,
                       launchedGame.optionalParameters);
}

void JorvaneAdapter::StartGameScene(bool tryShowInterstitial) {
  if (!tryShowInterstitial) return EnterGameplay();
  JV_AdController::instance().RequestInterstitial(InterstitialPlacement::I2, EnterGameplay);
}

Task<> JorvaneAdapter::AutoLaunchGameMode() {
  // The dialog is requested a frame later, and only offers the modes; no game is launched here.
  co_await NextFrame();
  DialogCanvasController::RequestFirstGameDialog(Modes());
}

void JorvaneAdapter::MoveToHome() {
  StateManager::instance().SetState<HomeState>();
}

}  // namespace Jorvane
