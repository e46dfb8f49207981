/*
 * Registers the shared scenes by the names of their enum values, each with the template that
 * builds its content.
 */
#include "screens/framework_scenes.h"

#include "core/scenes/game_scene.h"
#include "platform/engine/scenes.h"
#include "screens/consent/gdpr_screen.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "screens/loading/loading_scenes.h"

namespace Jorvane {

void AddFrameworkScenes() {
  Scenes::Add(EnumName(GameScene::Preloader), PreloaderTemplate);
  Scenes::Add(EnumName(GameScene::GDPR), GDPRSceneTemplate);
  Scenes::Add(EnumName(GameScene::LoadingScreen), LoadingScreenTemplate);
  // The loading screen is registered with two templates: one for the splash with its bar, one for
  // the dialog canvas.
  Scenes::Add(EnumName(GameScene::LoadingScreen), DialogCanvasTemplate);
  // The how-to-play rises over the splash.
  Scenes::Add(EnumName(GameScene::GameplayOnboarding), PreloaderTemplate);
}

}  // namespace Jorvane
