#pragma once

#include "platform/engine/scene_object.h"

namespace Jorvane::kit {

// A tap on a <link="address"> of the object's label opens that address, if it is a web page.
void OpenLinksOnTap(SceneObject& text);

}  // namespace Jorvane::kit
