#pragma once

#include "platform/engine/scene_object.h"

namespace Jorvane {

// All that the app itself shows in the banner's and the MREC's place. Make one, for the whole run.
SceneObject& AdSlotsTemplate(SceneObject& parent);

}  // namespace Jorvane
