#pragma once

#include "platform/engine/scene_object.h"

namespace Jorvane {

// The logo on the home screen's background; while loading, with a bar beneath it.
SceneObject& PreloaderTemplate(SceneObject& parent);
SceneObject& LoadingScreenTemplate(SceneObject& parent);

}  // namespace Jorvane
