#pragma once

namespace Jorvane {

// Adds the scenes that are the same for every game. The game adds its home screen and its table.
void AddFrameworkScenes();

}  // namespace Jorvane
