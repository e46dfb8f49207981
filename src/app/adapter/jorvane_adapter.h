#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/localization/localization_key_group.h"
#include "core/options/option_assets.h"
#include "core/screen/display.h"
#include "core/services/scene_singleton.h"
#include "core/settings/game_started_type.h"
#include "core/settings/menu_settings.h"
#include "core/versions/semantic_version.h"
#include "platform/engine/event.h"
#include "platform/engine/task.h"
#include "platform/engine/waits.h"
#include "platform/formats/culture.h"
#include "ui/dialogs/confirmation_option.h"

namespace Jorvane {

struct JV_Achievement;
struct JV_ColorPalette;
struct JV_GameSettings;
struct JV_RCGameKeysScriptable;
class UserPreferences;
class UserStatistics;
class UserWallet;
class VirtualCurrency;
namespace sdk {
struct FirebaseMessage;
}

enum class JV_GemReceiveReason { Won, Offered, Purchased };

// The game that was started or continued last. The table reads it when it opens.
struct LaunchedGameInfo {
  bool isContinue = false;
  GameStartedType gameType = GameStartedType::Solo;
  // The place of the mode's button in the settings' `gameButtons`.
  int gameModeIndex = 0;
  std::string optionalParameters;
};

// The one door through which the game and the screens reach the framework. It lives for the whole
// run. Each group below has its own source file.
class JorvaneAdapter final : public SceneSingleton<JorvaneAdapter> {
 public:
  static inline Event<> OnDpiChangedEvent;
  static inline Event<> OnRoundStartedEvent;
  static inline Event<const VirtualCurrency&, int /*difference*/> OnVCAmountChangedEvent;
  static inline Event<> OnEndAnimationComplete;
  static inline Event<const std::string& /*optionName*/> OnGameOptionModifiedEvent;
  // After every change of the push opt-in.
  static inline Event<bool /*optIn*/> OnNotificationsOptInChanged;

  // Settings, remote switches and the player's data: adapter_settings.cpp.

  static const JV_GameSettings& gameSettings();
  static const JV_ColorPalette& gameColorPalette();
  static const JV_RCGameKeysScriptable& RCGameKeys();
  static const JV_GameOptionsScriptable& gameOptions();
  static SemanticVersion AppVersion();
  static SemanticVersion SDKVersion();
  static ScreenQualityVariant screenResolutionVariant();

  static bool GemEnabled();
  static bool HomeEnabled();
  static std::string MainPlayfabGemStore();
  static std::string MainPlayfabCatalog();
  const std::vector<JV_MenuButtonEntry>& menuSceneButtonsOrder();
  // Remote config has new values.
  void OnFetchActivated() { menuSceneButtonsOrder_.reset(); }

  static UserPreferences& userPreferences();
  static UserStatistics& userStatistics();
  static UserWallet& wallet();
  static std::string userDisplayName();
  static std::string userPWKID();
  static std::string GetSGT();

  static std::string GetString(JV_Localization_Key key, const std::vector<std::string>& args = {});
  static std::string Localized(const std::string& key, const std::vector<std::string>& args = {});

  // Options, the game's before the framework's: adapter_options.cpp.

  // Null when there is none of that name, or of that kind.
  static JV_GameOptionAsset* GetOption(std::string_view name);
  template <typename Option>
  static Option* GetOption(std::string_view name) {
    return dynamic_cast<Option*>(GetOption(name));
  }
  // These throw `std::out_of_range` for an option that does not exist.
  static int GetInt(std::string_view key);
  static bool GetBool(std::string_view key);
  static std::string GetStringOnList(std::string_view key);
  void OnGameOptionModified(const std::string& optionName);
  // Reloads the sound bundle of the customization category of that name in its theme of now. Logs
  // whatever fails, and ends normally.
  static Task<> ReloadSndAssetBundle(std::string optionName);

  // Gems: adapter_gems.cpp.

  static VirtualCurrency& GetMainCurrency();
  void AddVCToPlayer(int vcAmount, JV_GemReceiveReason reason);
  void RemoveVCFromPlayer(int vcAmount);
  // Charges the price and answers true at once; or opens the store and answers false a frame later.
  Task<> RequestToUseCheat(std::string cheatName, int amount,
                           std::function<void(bool)> resultCallback);
  void PromptToGetGems(const std::string& sourceCheatName, int costOfItem);
  // Pays for a video watched to its end, and answers once whatever happens.
  Task<> RequestToWatchRewardedVideo(std::function<void(bool)> OnWatchFinished, int rewardAmount);
  void OnVCAmountChanged(const VirtualCurrency& vc, int diff);

  // Starting and continuing a mode: adapter_modes.cpp. A button or an index that is not in the
  // settings throws `std::out_of_range`.

  static bool IsSingleModeGame();
  static bool GameModeHasPendingState(int gameModeIndex);
  // -1 when no saved game waits.
  static int GetFirstGameModeInProgress();
  void ClearGameState();

  void ContinueFirstGameModeInProgress();
  // Without a saved game, the table starts a new one.
  void ContinueGame(int gameModeIndex);
  void ForceContinueOrStartDefaultGameMode();
  void StartOrContinueModeFromButton(const MainMenuGameButton& gameButton, bool promptToContinue);
  void StartOrContinueGameMode(int gameModeIndex, bool promptToContinue);
  void StartOrContinueCurrentMode();
  void OnRequestToContinueGameResult(bool continueResult, const MainMenuGameButton& gameButton);

  void StartNewGameWithModeFromButton(const MainMenuGameButton& gameButton);
  void StartNewGameWithMode(GameStartedType gameType, int gameModeIndex,
                            std::string optionalParameters);
  void StartNewGameWithCurrentMode();
  void StartGameScene(bool tryShowInterstitial);
  Task<> AutoLaunchGameMode();
  void MoveToHome();

  LaunchedGameInfo launchedGame;

  // The course of a game, in the order that it reports it: adapter_rounds.cpp.

  void NewGameStarted(bool isContinue);
  // Calls back when the round may begin, which may be before it returns or after an ad.
  void StartNewRound(const std::function<void()>& onNewRoundStarted);
  Task<> StartNewRound();
  // Returns the opponents' AI level; -1 in a game that is not against the computer.
  int NewRoundStarted(bool isResume);
  void GameStateSaved();
  // Ends by raising `OnEndAnimationComplete`.
  Task<> RequestEndAnimation(bool isEndGame, bool isWon, std::string customContent,
                             std::string customContentAdditional);
  void RoundCompleted(bool won);
  // When the player leaves a finished game, and an unfinished one.
  void GameCompleted(int score, int durationSeconds, bool won);
  void GameAborted();
  // One step up from the last level for a player who has been winning, one down for one who has
  // not.
  static int CalculateAILevel();

  // The life of the app: adapter_life.cpp.

  static void InitUserData();
  // After the first wave of services.
  void Initialize();
  // These act once in a run.
  void OnMainStateFirstTime();
  bool reachedMainState() const { return !firstTimeOnMainState_; }
  void OnMainSceneFirstTime();
  // Acts once in a run, if it runs before `OnMainSceneFirstTime`.
  void OnHomeSceneFirstTime();
  // Tells analytics and ads whether they have the player's consent.
  static void UpdateConsent();
  static void TryShowCCPANotice();

  // What keeps a player coming back: adapter_prompts.cpp. The schedules live in the preferences.

  // Grants the gems first, so that they are the player's whatever becomes of the dialog.
  void TryShowDailyBonus();
  void OnUserReceivedDailyBonus(ConfirmationOption answer);
  void TryShowRateApp();
  void OnRateAppPopupClosed(bool submitted, int stars);
  // Opts in, silently, unless the player has refused.
  void TryToEnablePushNotifications();
  void ToggleNotificationsOptIn(bool optIn);
  // Asks, when enough rounds and days have passed since the last refusal.
  void AskForPushNotificationsConsent();
  void OnAskConsentForPushNotifications(ConfirmationOption answer);
  static void RemoveFirebaseMessagingListeners();
  static void EnableFirebaseMessaging();
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const sdk::FirebaseMessage& message);
  // Shares an invite link, or the settings' fallback link when none comes within 10 s.
  Task<> NativeShareUserInviteTask();
  // At the end of the frame.
  Task<> NativeShare(std::string subject, std::string message);
  void AchievementCompleted(const JV_Achievement& achievement);
  static void UserFeedbackOnBadReview(const std::vector<std::string>& checkedReasons);
  // Opens the promoted app's store page, with the click attributed to this app.
  void OnCrossPromoAppClicked(const std::string& appName, const std::string& appId);

  CultureInfo CurrentCulture;

  // The player's document on Firestore: adapter_upload.cpp.

  // Uploads it in a second, and from then on at the interval that remote config sets.
  void TriggerFirestoreUpdate();

 private:
  void OnApplicationFocus(bool hasFocus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void CheckInternalOptions(const std::string& optionName);
  Task<> UpdateUserDataOnFirestore(float interval);

  std::optional<std::vector<JV_MenuButtonEntry>> menuSceneButtonsOrder_;
  bool firstTimeOnMainState_ = true;
  bool firstTimeOnMainScene_ = true;
  int roundsStartedSinceGameStart_ = 0;
  Timer nextUpload_;
};

}  // namespace Jorvane
