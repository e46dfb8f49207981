#pragma once

#include <string>
#include <vector>

#include "ui/windows/tabbed_sheet.h"

namespace Jorvane::kit {

// A tall sheet with a strip of tabs, "Tab0", "Tab1" and so on, which can be shown again. The root
// of each page carries an `OverlayTab`, and is a column as wide as the screen. The pages start at
// the end of the sheet's first frame, so show it after that.
SceneObject& TabbedSheet(SceneObject& parent, std::string name, const std::vector<Template>& pages);

}  // namespace Jorvane::kit
