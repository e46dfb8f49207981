#pragma once

#include "platform/engine/scene_object.h"

namespace Spades {

// The contents of the scene "MainMenu".
Jorvane::SceneObject& HomeSceneTemplate(Jorvane::SceneObject& parent);

}  // namespace Spades
