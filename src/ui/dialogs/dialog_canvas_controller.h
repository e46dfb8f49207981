/*
 * Declares the static requests that open screens, and the events that carry them. A caller uses a
 * `Request` function, which raises its event; a listener subscribes to that event and builds the
 * screen. Both sides depend on this header alone and not on each other. Since requests and events
 * are static, a request needs no instance of the class. Answers come back through the callbacks
 * that some events carry.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/localization_key_group.h"
#include "core/services/scene_singleton.h"
#include "core/settings/menu_settings.h"
#include "platform/engine/event.h"
#include "ui/dialogs/confirmation_option.h"

namespace Jorvane {

// The fixed underlying type lets these enums be passed by value without their definitions. The
// definitions must name the same type, or they will not compile.
enum class JorvaneOperations : std::int32_t;
enum class PlayFabAPIMethods : std::int32_t;
// Known by name alone, which is enough for the references and pointers below. Code that reads a
// survey needs the full definition.
struct SurveyConfig;
class TopMenuBar;

// The one place that opens the app's screens. A request only raises its event, so any floor may
// make one; the canvas that serves them all is `DialogCanvas`, in screens/. It lives from the
// loading screen until the app quits, and a request made before that is dropped without a word.
class DialogCanvasController : public SceneSingleton<DialogCanvasController> {
 public:
  using ContinueGameCallback = std::function<void(bool continueGame, const MainMenuGameButton&)>;
  using RateAppCallback = std::function<void(bool submitted, int stars)>;

  // Questions and notices. `ConfirmationRequest` describes the parameters.
  static void RequestConfirmationPrompt(const ConfirmationRequest& request);
  // The defaults repeat those of `ConfirmationRequest` and have to change together with them. The
  // image and the options have no default here, so pass `std::nullopt` for a notice without a
  // picture.
  static void RequestConfirmationPrompt(
      std::string title, std::string text, std::optional<ABAddress> imgPath,
      ConfirmationOption confOptions, ConfirmationCallback responseCallback = {},
      ConfirmationOption highlightedButton = ConfirmationOption::None, bool smallPopup = false,
      bool applyDefaultColor = true, bool applyDefaultPlainButtons = false);
  // Chosen when the first two arguments are key groups instead of strings. Apart from the look-up
  // it behaves like the overload above.
  static void RequestConfirmationPrompt(
      const LocalizationKeyGroup& titleGroup, const LocalizationKeyGroup& textGroup,
      std::optional<ABAddress> imgPath, ConfirmationOption confOptions,
      ConfirmationCallback responseCallback = {},
      ConfirmationOption highlightedButton = ConfirmationOption::None, bool smallPopup = false,
      bool applyDefaultColor = true, bool applyDefaultPlainButtons = false);
  // Says that `feature` is coming soon.
  static void RequestNYIPopup(std::string feature);
  // Takes the finished message, not a localization key; nothing on the way translates it.
  static void RequestErrorPrompt(const std::string& errorMessage);

  // Prompts.
  static void RequestContinueGamePrompt(const MainMenuGameButton& gameButton,
                                        const ContinueGameCallback& OnRequestToContinueGameResult,
                                        bool canContinue, bool displayRules);
  // The list is passed by reference, so a listener that needs the buttons later must copy them.
  static void RequestFirstGameDialog(const std::vector<MainMenuGameButton>& gameButtons);
  // The callback reports whether a rating was submitted, and the stars. Nothing in this class
  // calls it; that is up to the listener.
  static void RequestRateAppDialog(const RateAppCallback& OnRateAppPopupClosed);
  static void RequestUserFeedbackDialog() { RaiseUserFeedbackRequest.Raise(); }
  static void RequestAboutUsDialog() { RaiseAboutUsRequest.Raise(); }
  static void RequestCCPANotice() { RaiseCCPANoticeRequest.Raise(); }
  // The config must stay alive for as long as a listener uses it, since just its address is sent.
  static void RequestSurveyPrompt(const SurveyConfig& surveyConfig);
  // The rules, for a newcomer, with a way on to the game. `onDone` is called when the player has
  // been through them.
  static void RequestHowToPlay(const std::function<void()>& onDone) {
    RaiseHowToPlayRequest.Raise(onDone);
  }

  // Sheets and stores.
  static void RequestRulesDialog() { RaiseRulesRequest.Raise(); }
  // Requests like this one carry no data: the listener has to find out for itself what to show.
  static void RequestStatisticsDialog() { RaiseStatisticsRequest.Raise(); }
  static void RequestAchievementsDialog() { RaiseAchievementsRequest.Raise(); }
  static void RequestLeaderboardPrompt() { RaiseLeaderboardRequest.Raise(); }
  static void RequestGameSettingsPrompt() { RaiseGameSettingsRequest.Raise(); }
  static void RequestSettingsPrompt() { RaiseSettingsRequest.Raise(); }
  static void RequestMoreGamesDialog() { RaiseMoreGamesRequest.Raise(); }
  static void RequestCustomizationPrompt() { RaiseCustomizationRequest.Raise(); }
  static void RequestMoreAboutGemsDialog() { RaiseMoreAboutGemsRequest.Raise(); }
  // The three values are handed on as given, without a check of the name or the cost.
  static void RequestFloatingStorePrompt(const std::string& storeName,
                                         const std::string& sourceCheatName,
                                         int costOfItemInitiatedTheStore);

  // Spinners.
  static void RequestLoadingPrompt(JorvaneOperations operation, bool silent);
  // Names no operation, so a listener cannot tell from it which of several loading requests is
  // over.
  static void RequestToCloseLoadingPrompt() { RaiseCloseLoadingPromptRequest.Raise(); }
  // Raises a different event from `RequestLoadingPrompt`, so a listener to one does not hear the
  // other.
  static void RequestPlayfabLoadingPrompt(PlayFabAPIMethods method, bool silent);

  // Ways out of the app.
  static void SendContactUsEmail() { RaiseContactUsRequest.Raise(); }
  static void ShareApp() { RaiseShareAppRequest.Raise(); }

  // For developers. The first opens the debug console, if debug mode is active.
  static void OnDebugEasterEggClicked() { RaiseDebugConsoleRequest.Raise(); }
  // Raises the usual survey event with null in place of a config, so its listeners must be ready
  // for null.
  static void DebugSurvey() { RaiseSurveyPromptRequest.Raise(nullptr); }
  static void OnChangeTheme();

  // `static inline` gives the whole program one object for each event, without a definition in a
  // source file. A reference argument may point to a temporary, as the overloads with loose
  // arguments do here, so a listener copies what it needs after the call.
  static inline Event<const ConfirmationRequest&> RaiseConfirmationPromptRequest;
  static inline Event<const std::string&> RaiseErrorPromptRequest;
  // The callback is passed by value, so a listener can keep it until the player answers; the
  // button is a reference and has to be copied for that.
  static inline Event<const MainMenuGameButton&, ContinueGameCallback, bool, bool>
      RaiseContinueGamePromptRequest;
  static inline Event<const std::vector<MainMenuGameButton>&> RaiseFirstGameRequest;
  static inline Event<RateAppCallback> RaiseRateAppRequest;
  static inline Event<> RaiseUserFeedbackRequest;
  static inline Event<> RaiseAboutUsRequest;
  static inline Event<> RaiseCCPANoticeRequest;
  // Null means that no config was given, as `DebugSurvey` does.
  static inline Event<const SurveyConfig*> RaiseSurveyPromptRequest;
  static inline Event<std::function<void()>> RaiseHowToPlayRequest;
  static inline Event<> RaiseRulesRequest;
  static inline Event<> RaiseStatisticsRequest;
  static inline Event<> RaiseAchievementsRequest;
  static inline Event<> RaiseLeaderboardRequest;
  static inline Event<> RaiseGameSettingsRequest;
  static inline Event<> RaiseSettingsRequest;
  static inline Event<> RaiseMoreGamesRequest;
  static inline Event<> RaiseCustomizationRequest;
  static inline Event<> RaiseMoreAboutGemsRequest;
  static inline Event<const std::string&, const std::string&, int> RaiseFloatingStorePromptRequest;
  static inline Event<JorvaneOperations, bool> RaiseLoadingPromptRequest;
  static inline Event<> RaiseCloseLoadingPromptRequest;
  static inline Event<PlayFabAPIMethods, bool> RaisePlayfabLoadingPromptRequest;
  static inline Event<> RaiseContactUsRequest;
  static inline Event<> RaiseShareAppRequest;
  static inline Event<> RaiseDebugConsoleRequest;

  // Belongs to the instance, unlike the requests and events, so the static functions cannot reach
  // it without one.
  Ref<TopMenuBar> topMenu;
};

}  // namespace Jorvane
