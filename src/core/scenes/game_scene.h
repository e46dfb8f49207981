#pragma once

#include "platform/formats/enum.h"

namespace Jorvane {

// The app's scenes. Each value's name is the name of its scene in the engine.
JV_ENUM(GameScene, (Null, -1), (Preloader, 0), (GDPR, 1), (LoadingScreen, 2), (MainMenu, 3),
        (GameplayOnboarding, 4), (Tutorial, 5), (GamePlay, 6), (EndOfGameScreen, 7));

}  // namespace Jorvane
