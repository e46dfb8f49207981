/*
 * Turns scenes and opened screens into screen-view events, and adds the onboarding events that
 * belong to some of them. A scene is first mapped to a screen, whose enum name then picks the
 * event by text, so renaming a value on either side breaks the link without a compile error.
 */
#include "engagement/analytics/analytics_manager.h"

namespace Jorvane {

using enum JV_Analytics_Event;

void JV_AnalyticsManager::OnSceneShown(GameScene, GameScene newScene) {
  // An exception stops here and is logged, so that it does not reach whoever raised the scene
  // change.
  try {
    if (newScene == GameScene::LoadingScreen) TriggerEvent(Onboarding_Start);
    SendScreenViewEvent(ConvertGameSceneToAnalyticsScreeName(newScene));
  } catch (const std::exception& exception) {
    LogException(exception);
  }
}

JV_Analytics_Screen JV_AnalyticsManager::ConvertGameSceneToAnalyticsScreeName(GameScene scene) {
  switch (scene) {
    case GameScene::MainMenu:
      return JV_Analytics_Screen::home;
    case GameScene::GamePlay:
      return JV_Analytics_Screen::gameboard;
    case GameScene::EndOfGameScreen:
      return JV_Analytics_Screen::game_end;
    default:
      return JV_Analytics_Screen::Null;
  }
}

void JV_AnalyticsManager::SendScreenViewEvent(JV_Analytics_Screen screen) {
  // `home` looks for `Screen_View_home`; a screen without such an event sends nothing.
  if (const auto event = ParseEnum<JV_Analytics_Event>("Screen_View_" + EnumName(screen))) {
    TriggerEvent(*event);
  }
}

void JV_AnalyticsManager::OnCrossPromoScreenShowed() {
  SendScreenViewEvent(JV_Analytics_Screen::more_apps);
  TriggerEvent(Onboarding_other_apps_screen);
}

void JV_AnalyticsManager::OnRateAppScreenShown() {
  SendScreenViewEvent(JV_Analytics_Screen::review_new);
  TriggerEvent(Onboarding_reviews_screen);
}

void JV_AnalyticsManager::OnStoreScreenShown(std::string_view) {
  SendScreenViewEvent(JV_Analytics_Screen::packs);
  TriggerEvent(Onboarding_Packages_Screen);
}

void JV_AnalyticsManager::OnCustomizationScreenShown() {
  SendScreenViewEvent(JV_Analytics_Screen::customization_store);
  TriggerEvent(Onboarding_Customization_Screen);
  // Last, because the screen view counted above is the fact that the check looks for.
  CheckCriticalEvents();
}

// Reports the onboarding event only, with no screen view.
void JV_AnalyticsManager::OnLeaderboardsScreenShown(std::string_view) {
  TriggerEvent(Onboarding_Leaderboard_Screen);
}

}  // namespace Jorvane
