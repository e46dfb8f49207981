/*
 * Binds the requests for prompts about the app itself: rating, feedback, about us, first game,
 * continuing a game and sharing. Apart from sharing, which goes straight to the adapter, each
 * request makes a new window under `confirmationParent` and hands it what the caller sent,
 * callbacks included.
 */
#include "app/adapter/jorvane_adapter.h"
#include "core/remote_config/remote_config.h"
#include "engagement/analytics/analytics_manager.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/prompts/about_us.h"
#include "screens/prompts/continue_game_prompt.h"
#include "screens/prompts/first_game_popup.h"
#include "screens/prompts/rate_our_app.h"
#include "screens/prompts/user_feedback.h"

namespace Jorvane {

void DialogCanvas::ServeAppPrompts() {
  Serve(RaiseRateAppRequest, [this](RateAppCallback onRateAppPopupClosed) {
    Instantiate<JV_RateOurApp>(RateOurAppTemplate, *confirmationParent)
        .Prompt(std::move(onRateAppPopupClosed));
    JV_AnalyticsManager::instance().OnRateAppScreenShown();
  });
  Serve(RaiseUserFeedbackRequest, [this] {
    Instantiate<JV_UserFeedback>(UserFeedbackTemplate, *confirmationParent).Prompt();
  });
  Serve(RaiseAboutUsRequest,
        [this] { Instantiate<JV_AboutUs>(AboutUsTemplate, *confirmationParent).Show(); });
  Serve(RaiseFirstGameRequest, [this](const std::vector<MainMenuGameButton>& gameButtons) {
    Instantiate<JV_FirstGamePopup>(FirstGamePopupTemplate, *confirmationParent).Prompt(gameButtons);
  });
  Serve(RaiseContinueGamePromptRequest,
        [this](const MainMenuGameButton& gameButton, ContinueGameCallback onResult,
               bool canContinue, bool displayRules) {
          // Read at every request and not once at binding, so a changed value takes effect from
          // the next prompt on.
          const bool withMrec =
              RemoteConfig::GetRCValueForGeneric(RCJorvaneInternal::RCJV_CONTINUEGAME_MREC, false);
          if (withMrec) {
            Instantiate<JV_ContinueGamePromptModal>(ContinueGameModalTemplate, *confirmationParent)
                .Prompt(gameButton, std::move(onResult), canContinue, displayRules);
          } else {
            // Both forms take the same arguments, so the caller needn't know which one was opened.
            // Only one branch runs, so `onResult` is moved from just once.
            Instantiate<JV_ContinueGamePromptPopup>(ContinueGamePopupTemplate, *confirmationParent)
                .Prompt(gameButton, std::move(onResult), canContinue, displayRules);
          }
        });
  Serve(RaiseShareAppRequest, [] { JorvaneAdapter::instance().NativeShareUserInviteTask(); });
}

}  // namespace Jorvane
