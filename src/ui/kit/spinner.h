#pragma once

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/widgets/image.h"
#include "ui/kit/style.h"

namespace Jorvane::kit {

// A loading animation in the centre of its parent, which turns while it is active.
SceneObject& Spinner(SceneObject& parent, std::string name, Paint paint = Ink::Primary,
                     float size = 44);
// Its picture alone, for an owner that does the turning.
Image& SpinnerRing(SceneObject& parent, std::string name, Paint paint, float size);

}  // namespace Jorvane::kit
