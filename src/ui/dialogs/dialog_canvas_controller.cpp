/*
 * Passes requests for screens on to whoever listens to the matching event. The confirmation
 * overloads all end in the one that takes a `ConfirmationRequest`: key groups are first turned
 * into strings, and loose arguments are packed into the struct. The other requests raise their
 * event directly with the arguments they were given. No state is kept here between calls.
 */
#include "ui/dialogs/dialog_canvas_controller.h"

#include "content/bundles/asset_bundle_manager.h"
#include "content/localization/localization_controller.h"

namespace Jorvane {

void DialogCanvasController::RequestConfirmationPrompt(const ConfirmationRequest& request) {
  RaiseConfirmationPromptRequest.Raise(request);
}

void DialogCanvasController::RequestConfirmationPrompt(std::string title, std::string text,
                                                       std::optional<ABAddress> imgPath,
                                                       ConfirmationOption confOptions,
                                                       ConfirmationCallback responseCallback,
                                                       ConfirmationOption highlightedButton,
                                                       bool smallPopup, bool applyDefaultColor,
                                                       bool applyDefaultPlainButtons) {
  // The struct is filled by position, so this list must follow the order of the fields in
  // `ConfirmationRequest`. Two neighbouring flags of type bool could change places without a
  // compile error.
  RequestConfirmationPrompt({std::move(title), std::move(text), std::move(imgPath), confOptions,
                             std::move(responseCallback), highlightedButton, smallPopup,
                             applyDefaultColor, applyDefaultPlainButtons});
}

void DialogCanvasController::RequestConfirmationPrompt(
    const LocalizationKeyGroup& titleGroup, const LocalizationKeyGroup& textGroup,
    std::optional<ABAddress> imgPath, ConfirmationOption confOptions,
    ConfirmationCallback responseCallback, ConfirmationOption highlightedButton, bool smallPopup,
    bool applyDefaultColor, bool applyDefaultPlainButtons) {
  // Without a listener the request would be dropped anyway, so the two look-ups are saved.
  if (!RaiseConfirmationPromptRequest.HasListeners()) return;
  // The texts are looked up now and travel as plain strings, so a later change of language does
  // not reach this request.
  RequestConfirmationPrompt(JV_LocalizationController::GetString(titleGroup),
                            JV_LocalizationController::GetString(textGroup), std::move(imgPath),
                            confOptions, std::move(responseCallback), highlightedButton, smallPopup,
                            applyDefaultColor, applyDefaultPlainButtons);
}

void DialogCanvasController::RequestNYIPopup(std::string feature) {
  // The feature's name is the argument of the body text, not a key of its own. No callback is
  // given, so closing the notice has no further effect on the caller.
  RequestConfirmationPrompt(JV_Localization_Key::JV_ComingSoon_Title,
                            {JV_Localization_Key::JV_ComingSoon_Body, {std::move(feature)}},
                            ABAddress("jv_illustrations", "ComingSoonImg"),
                            ConfirmationOption::Close);
}

void DialogCanvasController::RequestErrorPrompt(const std::string& errorMessage) {
  // Has an event of its own and does not pass through the confirmation overloads, so it offers no
  // choice of buttons and no callback.
  RaiseErrorPromptRequest.Raise(errorMessage);
}

void DialogCanvasController::RequestContinueGamePrompt(
    const MainMenuGameButton& gameButton, const ContinueGameCallback& OnRequestToContinueGameResult,
    bool canContinue, bool displayRules) {
  // The callback is copied into the event's by-value parameter, while the game button travels as a
  // reference to the caller's object.
  RaiseContinueGamePromptRequest.Raise(gameButton, OnRequestToContinueGameResult, canContinue,
                                       displayRules);
}

void DialogCanvasController::RequestFirstGameDialog(
    const std::vector<MainMenuGameButton>& gameButtons) {
  RaiseFirstGameRequest.Raise(gameButtons);
}

void DialogCanvasController::RequestRateAppDialog(const RateAppCallback& OnRateAppPopupClosed) {
  RaiseRateAppRequest.Raise(OnRateAppPopupClosed);
}

void DialogCanvasController::RequestSurveyPrompt(const SurveyConfig& surveyConfig) {
  // Sent as a pointer because the same event also carries null, from `DebugSurvey`. The address is
  // that of the caller's object, which a listener must not keep beyond its lifetime.
  RaiseSurveyPromptRequest.Raise(&surveyConfig);
}

void DialogCanvasController::RequestFloatingStorePrompt(const std::string& storeName,
                                                        const std::string& sourceCheatName,
                                                        int costOfItemInitiatedTheStore) {
  RaiseFloatingStorePromptRequest.Raise(storeName, sourceCheatName, costOfItemInitiatedTheStore);
}

void DialogCanvasController::RequestLoadingPrompt(JorvaneOperations operation, bool silent) {
  // `silent` is passed on untouched; what it means for the display is decided by the listener.
  RaiseLoadingPromptRequest.Raise(operation, silent);
}

void DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods method, bool silent) {
  RaisePlayfabLoadingPromptRequest.Raise(method, silent);
}

void DialogCanvasController::OnChangeTheme() {
  // Asks for the dark theme each time and does not switch back and forth, so a second call loads
  // the same theme again.
  AssetBundleManager::ReloadAssetBundleTheme("maingame", "dark", /*loadAllAssets=*/true);
}

}  // namespace Jorvane
