#include "app/launch.h"

#include "app/adapter/jorvane_adapter.h"
#include "app/states/state_manager.h"
#include "app/wiring/wiring.h"
#include "content/audio/playlist_audio_controller.h"
#include "core/scenes/game_scene.h"
#include "monetization/ads/ad_slots.h"
#include "platform/engine/scenes.h"

namespace Jorvane {
namespace {

// So that a bad one stops the app now, and not on whichever screen first needs it.
void LoadSettings() {
  JorvaneAdapter::gameSettings();
  JorvaneAdapter::gameColorPalette();
  JorvaneAdapter::RCGameKeys();
  JorvaneAdapter::gameOptions();
  JV_GameOptionsScriptable::Framework();
}

}  // namespace

void LaunchFramework() {
  LoadSettings();
  auto& music =
      Instantiate<JV_PlaylistAudioController>(BackgroundMusicTemplate, SceneObject::World());
  Instantiate(AdSlotsTemplate, SceneObject::World()).KeepAcrossScenes();
  WireAdapter();
  WireConsent();
  WireAnalytics();
  WireAds(music);
  WirePlayfab();
  WireOnboarding();
  WireCustomization();
  StateManager::instance();
  Scenes::LoadNow(EnumName(GameScene::Preloader));
}

}  // namespace Jorvane
