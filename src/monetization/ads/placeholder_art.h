#pragma once

#include "platform/engine/scene_object.h"

// The quiet pictures that stand where no ad does. The game's bundle and texts supply the content.
namespace Jorvane {

SceneObject& BannerPlaceholderArt(SceneObject& parent);
SceneObject& MrecPlaceholderArt(SceneObject& parent);

}  // namespace Jorvane
