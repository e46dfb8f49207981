#pragma once

#include "content/bundles/avatar_loader.h"

namespace Jorvane {

// Shows that seat's avatar from the player's avatar theme. It fills its parent, and all but the
// player's own have their name above that.
SceneObject& AvatarTemplate(SceneObject& parent, AvatarIdentifier seat);

}  // namespace Jorvane
