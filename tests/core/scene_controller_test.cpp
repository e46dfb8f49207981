/*
 * Drives scene changes frame by frame and records each as "from>to ". A request is only accepted
 * while no other change is under way, and a change has ended by the time its listeners are called,
 * so they can ask for the next.
 */
#include "core/scenes/scene_controller.h"

#include "platform/engine/game_time.h"
#include "platform/engine/scenes.h"
#include "support/engine_fixture.h"

namespace Jorvane {
namespace {

using enum GameScene;

struct SceneControllerTest : EngineTest {
  SceneControllerTest() {
    // Tutorial is left out on purpose: the last test needs a scene that cannot be loaded.
    for (const GameScene scene : {Preloader, MainMenu, GamePlay}) {
      Scenes::Add(EnumName(scene), [](SceneObject& world) -> auto& { return world.AddChild("A"); });
    }
    Scenes::LoadNow("Preloader");
    SceneController::OnSceneChanged.Subscribe(
        [this](GameScene from, GameScene to) { changes += fmt::format("{}>{} ", from, to); });
  }

  SceneController& scenes = SceneController::instance();
  std::string changes;
};

TEST_F(SceneControllerTest, RunsOneChangeAtATimeAndTakesTheNextFromAListener) {
  // This listener runs while the change it hears about is already under way, so its own request is
  // refused.
  SceneController::OnSceneChangeRequest.Subscribe(
      [&](GameScene) { EXPECT_FALSE(scenes.RequestSceneChange(Preloader)); });
  SceneController::OnSceneChanged.Subscribe([&](GameScene, GameScene to) {
    if (to == MainMenu) EXPECT_TRUE(scenes.RequestSceneChange(GamePlay));
  });
  EXPECT_TRUE(scenes.RequestSceneChange(MainMenu));
  EXPECT_FALSE(scenes.RequestSceneChange(Preloader));
  // While a change is running there is no current scene.
  EXPECT_EQ(SceneController::currentScene, Null);

  RunFrames(5);
  EXPECT_EQ(changes, "Preloader>MainMenu MainMenu>GamePlay ");
  EXPECT_EQ(SceneController::currentScene, GamePlay);
  EXPECT_EQ(CountLogged("[SCENE] GamePlay : Loaded (0.01"), 1);
}

TEST_F(SceneControllerTest, TheDelayIsGameTime) {
  Time::SetScale(0);
  scenes.RequestSceneChange(MainMenu, 2);
  // With the scale at 0 these five seconds add nothing to the delay. Only the 1.9 and 0.2 that
  // follow count, and they pass 2 together.
  RunFor(5);
  Time::SetScale(1);
  RunFor(1.9);
  EXPECT_EQ(changes, "");
  RunFor(0.2);
  EXPECT_EQ(changes, "Preloader>MainMenu ");
}

TEST_F(SceneControllerTest, ASceneThatDoesNotLoadBlocksNoOther) {
  ExpectError("no scene named Tutorial");
  scenes.RequestSceneChange(Tutorial);
  RunFrames(2);
  // Being accepted shows that the failed load has given up its place.
  EXPECT_TRUE(scenes.RequestSceneChange(MainMenu));
}

}  // namespace
}  // namespace Jorvane
