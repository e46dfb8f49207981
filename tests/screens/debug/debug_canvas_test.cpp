/*
 * Drives one DebugCanvas through its toggle, a round start and two scene changes, and checks which
 * texts are active and what they read. Each step builds on the state the earlier ones left, so the
 * order of the steps matters.
 */
#include "screens/debug/debug_canvas.h"

#include "app/adapter/jorvane_adapter.h"
#include "core/scenes/scene_controller.h"
#include "platform/widgets/label.h"
#include "support/ui_fixture.h"

namespace Jorvane {
namespace {

using DebugCanvasTest = UiTest;

TEST_F(DebugCanvasTest, ShowsTheRoundsOnceOneStartsAndTheLevelOnlyAtTheTable) {
  auto& overlay = Instantiate<DebugCanvas>(DebugCanvasTemplate, SceneObject::World());
  RunFrames();
  EXPECT_FALSE(overlay.parent->IsActive());
  overlay.ToggleDebug();
  EXPECT_TRUE(overlay.parent->IsActive());
  EXPECT_FALSE(overlay.txtGameSpecific->Object().IsActive());

  JorvaneAdapter::OnRoundStartedEvent.Raise();
  EXPECT_TRUE(overlay.txtGameSpecific->Object().IsActive());
  EXPECT_EQ(overlay.txtGameSpecific->ShownText(), "RP:0 |  RW:0 | R WR:0 | Last_AI:-1 | Curr_AI:2");

  for (const auto [scene, shown] :
       {std::pair{GameScene::GamePlay, true}, std::pair{GameScene::MainMenu, false}}) {
    // Passes the old scene first and the new one second. GamePlay comes before MainMenu so that
    // the second pass has to hide what the first one showed.
    SceneController::OnSceneChanged.Raise(GameScene::LoadingScreen, scene);
    EXPECT_EQ(overlay.txtAiToPlay->Object().IsActive(), shown) << EnumName(scene);
  }
  overlay.SetCurrentAIToPlay(4);
  EXPECT_EQ(overlay.txtAiToPlay->ShownText(), "AI: 4");
}

}  // namespace
}  // namespace Jorvane
