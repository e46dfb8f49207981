/*
 * Takes the app from its first state to the home screen or a game. Each state subscribes to the
 * event that ends its work and then moves on: the first wave of services leads to the consent
 * check, the consent to the loading screen, and the second wave to the last choice. Since the
 * subscriptions belong to the state, an event that comes after it was left no longer moves the
 * app.
 */
#include "app/states/start_up_states.h"

#include <utility>

#include "app/adapter/jorvane_adapter.h"
#include "app/jorvane_initializer.h"
#include "app/states/main_states.h"
#include "app/states/state_manager.h"
#include "content/audio/audio_logo_controller.h"
#include "core/common/dates.h"
#include "core/log/debug.h"
#include "core/remote_config/remote_config.h"
#include "core/scenes/scene_controller.h"
#include "engagement/consent/consent_controller.h"
#include "engagement/onboarding/onboarding_manager.h"
#include "engagement/surveys/survey_controller.h"
#include "monetization/cross_promotion/cross_promotion_controller.h"
#include "monetization/customization/customization_controller.h"
#include "platform/engine/game_time.h"
#include "platform/sdk/device.h"
#include "platform/sdk/registry.h"
#include "userdata/user_data.h"

namespace Jorvane {

void PreloaderState::OnEnter() {
  BaseState::OnEnter();
  auto& initializer = JorvaneInitializer::instance();
  // Subscribed before the wave starts, so that its end cannot be missed.
  initializer.OnInitialized.Subscribe(*this,
                                      [] { StateManager::instance().SetState<GDPRState>(); });
  initializer.InitializeBasicServices();
  Debug::isDebugBuild = sdk::Get<sdk::Device>().Facts().isDebugBuild;
}

void GDPRState::OnEnter() {
  BaseState::OnEnter();
  auto& consent = JV_ConsentController::instance();
  // The consent controller starts in the first wave, so it may be ready before this state listens;
  // waiting for the event alone could then hang here.
  if (consent.IsReady()) return OnConsentManagerInitialized();
  consent.OnReadyToUse.Subscribe(*this, &GDPRState::OnConsentManagerInitialized);
}

void GDPRState::OnConsentManagerInitialized() {
  if (!JV_ConsentController::instance().IsConsentRequired()) return MoveToLoading();
  SceneController::instance().RequestSceneChange(GameScene::GDPR);
}

void GDPRState::OnSceneChanged(GameScene, GameScene) {
  // A refusal, `false`, leaves the player in this state.
  JV_ConsentController::ConsentChanged.Subscribe(*this, [](bool consent) {
    if (consent) MoveToLoading();
  });
}

void GDPRState::MoveToLoading() {
  StateManager::instance().SetState<LoadingState>();
}

void LoadingState::OnEnter() {
  BaseState::OnEnter();
  JorvaneInitializer::instance().OnServicesInitialized.Subscribe(
      *this, &LoadingState::OnServicesInitialized);
  SceneController::instance().RequestSceneChange(GameScene::LoadingScreen);
}

void LoadingState::OnSceneChanged(GameScene, GameScene) {
  JV_AudioLogoController::instance().Play();
  // The second wave starts only after the scene has changed, with `OnEnter` already listening for
  // its end.
  JorvaneInitializer::instance().Inititalize();
}

Task<> LoadingState::OnServicesInitialized() {
  JorvaneAdapter::UpdateConsent();
  // A consent withdrawal leads here again, and what the first pass set up stands: registering the
  // surveys, the onboarding and the promotions again would make each of them answer twice.
  if (!std::exchange(setUp_, true)) {
    try {
      co_await JV_CustomizationController::instance().Initialize();
    } catch (const std::exception& exception) {
      // The game still has its shipped looks.
      Debug::LogException(exception, ExceptionSource::JV);
    }
    SurveyController::Init();
    JV_OnboardingManager::instance().Init();
    JV_CrossPromotionController::instance().Init();
  }
  // When an onboarding starts, this state leaves the next move to it.
  if (!JV_OnboardingManager::instance().StartAppInitOnboarding()) MoveToMainState();
}

void LoadingState::MoveToMainState() {
  auto& adapter = JorvaneAdapter::instance();
  // Read first: the next line records this open over it.
  const DateTime previousOpen = UserData::userStats().GetLastOpenedTime();
  adapter.OnMainStateFirstTime();

  const int minutesAway = Common::MinutesDifference(previousOpen, Time::UtcNow());
  // With a threshold of 30, a player away for 31 minutes gets the home screen and one away for 30
  // goes straight to a game. The fallback of 0 sends only a difference of 0 or less to the game.
  const int threshold =
      RemoteConfig::GetRCValueForObject(RCJorvaneInternal::RCJV_AUTO_CONTINUE_THRESHOLD_MINUTES, 0);
  if (JorvaneAdapter::HomeEnabled() && minutesAway > threshold) {
    StateManager::instance().SetState<HomeState>();
  } else {
    adapter.ForceContinueOrStartDefaultGameMode();
  }
}

}  // namespace Jorvane
