#pragma once

#include <string>

#include "content/localization/localization_controller.h"
#include "support/engine_fixture.h"
#include "ui/kit/basics.h"
#include "userdata/user_data.h"

namespace Jorvane {

// The fixture of a test of screens: a new player, whose texts are in the device's language.
class UiTest : public EngineTest {
 protected:
  explicit UiTest(drive::Settings settings = {}) : EngineTest(std::move(settings)) {
    UserData::InitUserData();
    JV_LocalizationController::instance().InitializeService();
  }

  // A canvas like the app's own, for windows to open in.
  static SceneObject& AddLayer(int layer = kit::Layer::Sheets) {
    return kit::ScreenCanvas(SceneObject::World(), "Layer", layer);
  }

  static void ChooseLanguage(std::string isoCode) {
    UserData::userLocalization().SetSelectedLanguageIsoCode(std::move(isoCode));
  }

  // Long enough for any window to finish its transition.
  void Settle() { RunFor(0.5); }
};

}  // namespace Jorvane
