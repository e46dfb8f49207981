#pragma once

#include "platform/engine/scene_object.h"

namespace Spades {

// The scene "GamePlay": the table, its windows, and the `Game` that is played on it.
Jorvane::SceneObject& TableSceneTemplate(Jorvane::SceneObject& parent);

}  // namespace Spades
