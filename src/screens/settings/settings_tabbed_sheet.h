#pragma once

#include "platform/engine/scene_object.h"

namespace Jorvane {

// The player's pages in one tabbed sheet: settings, game options, statistics, achievements and
// the leaderboard, in that order. Open it with the pages wanted, after its first frame.
SceneObject& SettingsTabbedSheetTemplate(SceneObject& parent);

}  // namespace Jorvane
