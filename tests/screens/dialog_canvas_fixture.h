#pragma once

#include <map>
#include <string>

#include "core/remote_config/remote_config.h"
#include "core/scenes/scene_controller.h"
#include "screens/dialog_canvas/dialog_canvas.h"
#include "support/ui_fixture.h"

namespace Jorvane {

// The dialog canvas with its top bar, and no services behind them.
class DialogCanvasFixture : public UiTest {
 protected:
  explicit DialogCanvasFixture(drive::Settings settings = {}) : UiTest(std::move(settings)) {
    RemoteConfig::SetSource({.text = [this](const std::string& key) { return remoteConfig[key]; }});
    canvas = Instantiate<DialogCanvas>(DialogCanvasTemplate, SceneObject::World());
  }

  // Announces a scene without loading it.
  void PretendScene(GameScene scene) {
    SceneController::OnSceneChangeRequest.Raise(scene);
    SceneController::SimulateSceneChange(GameScene::Null, scene);
    RunFrames();
  }

  std::map<std::string, std::string> remoteConfig = {{"RCJV_GEMS_ENABLED", "true"},
                                                     {"RCJV_HOME_ENABLED", "true"}};
  Ref<DialogCanvas> canvas;
};

}  // namespace Jorvane
