/*
 * Names the app and starts it in a set order: the services first, then the scene templates, and
 * the framework last, so that what it launches finds both in place.
 */
#include "launch/launch.h"

#include "app/launch.h"
#include "core/scenes/game_scene.h"
#include "game/home/home_scene.h"
#include "game/table/scene/table_scene.h"
#include "platform/desktop/curl_transport.h"
#include "platform/engine/scenes.h"
#include "platform/local/embedded_services.h"
#include "screens/framework_scenes.h"

namespace Spades {

using namespace Jorvane;

sdk::DeviceFacts AppFacts() {
  return {.productName = "Spades",
          .packageIdentifier = "com.jorvane.spades",
          .appVersion = SPADES_VERSION};
}

void Launch(const std::filesystem::path& backendOverlay) {
  local::ProvideEmbeddedServices(backendOverlay, std::make_shared<desktop::CurlTransport>());
  AddFrameworkScenes();
  // The scene is registered under its enum value's name, so the two must stay in step.
  Scenes::Add(EnumName(GameScene::MainMenu), HomeSceneTemplate);
  Scenes::Add(EnumName(GameScene::GamePlay), TableSceneTemplate);
  LaunchFramework();
}

}  // namespace Spades
